#pragma once
// A scene object's place: local position, rotation (degrees about x, y, z) and scale,
// relative to its parent. World values are derived through the parent chain.

#include <vector>

#include "engine/core/math_types.h"

namespace engine {

class SceneObject;

/// An affine 3D transform (3×3 linear part plus translation), enough for 2D scenes
/// that flip sprites by turning them about x or y.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;
    Vec3 apply(Vec3 p) const;
    Vec3 applyVector(Vec3 v) const;
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
    static Affine compose(Vec3 position, Vec3 eulerDeg, Vec3 scale);
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        invalidate();
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        invalidate();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        invalidate();
    }

    /// World position.
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// World rotation about z: the sum of the chain's z angles (exact for 2D chains).
    float rotationZ() const;
    void setRotationZ(float worldDeg);
    /// World scale as the product of the chain's local scales.
    Vec3 lossyScale() const;

    Affine localMatrix() const { return Affine::compose(localPosition_, localEuler_, localScale_); }
    Affine worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }
    /// The object's local x axis in world space, normalised.
    Vec3 right() const;
    Vec3 up() const;

    SceneObject& object() const { return *owner_; }
    Transform* parent() const;
    /// Marks the cached world matrix of this transform and its subtree stale.
    void invalidate();

private:
    SceneObject* owner_;
    // The world matrix is cached: a clean transform always has clean parents, so a stale
    // one makes its whole subtree stale.
    mutable Affine world_;
    mutable bool worldStale_ = true;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
