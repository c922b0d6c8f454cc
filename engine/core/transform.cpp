/*
 * Builds and inverts affine matrices and derives world placement through the parent chain. Setters
 * change only local values and call invalidate(), which marks the cached matrices of the subtree
 * stale; worldMatrix() rebuilds them on demand, parents first. rotationZ() and lossyScale() do not
 * use the matrix but walk the chain and combine the local angles or scales.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

Vec3 Affine::apply(Vec3 p) const { return applyVector(p) + t; }

Vec3 Affine::applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The product applies o first and this one second, which is why a world matrix is parent times
// local.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = apply(o.t);
    return r;
}

Affine Affine::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the object; map everything onto its origin rather than dividing by zero.
        for (auto& row : r.m)
            for (float& v : row) v = 0;
        r.t = -t;
        return r;
    }
    const float s = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * s;
    r.m[0][1] = (c * h - b * i) * s;
    r.m[0][2] = (b * f - c * e) * s;
    r.m[1][0] = (f * g - d * i) * s;
    r.m[1][1] = (a * i - c * g) * s;
    r.m[1][2] = (c * d - a * f) * s;
    r.m[2][0] = (d * h - e * g) * s;
    r.m[2][1] = (b * g - a * h) * s;
    r.m[2][2] = (a * e - b * d) * s;
    // Undoing y = M·x + t gives x = M⁻¹·y − M⁻¹·t. With scale 2 and t.x = 4, the inverse has scale
    // 0.5 and t.x = -2, so 6 goes back to 1.
    r.t = -r.applyVector(t);
    return r;
}

Affine Affine::compose(Vec3 position, Vec3 eulerDeg, Vec3 scale) {
    Affine r;
    r.t = position;
    if (eulerDeg.x == 0 && eulerDeg.y == 0) {
        // Most objects only turn about z (or not at all): no need for the full product.
        if (eulerDeg.z == 0) {
            r.m[0][0] = scale.x;
            r.m[1][1] = scale.y;
            r.m[2][2] = scale.z;
            return r;
        }
        const float z = eulerDeg.z * kDegToRad, c = std::cos(z), s = std::sin(z);
        // The scale multiplies whole columns, so it acts along the object's own axes before the
        // turn: z = 90 with scale.x = 2 sends (1, 0, 0) to about (0, 2, 0).
        r.m[0][0] = c * scale.x;
        r.m[0][1] = -s * scale.y;
        r.m[1][0] = s * scale.x;
        r.m[1][1] = c * scale.y;
        r.m[2][2] = scale.z;
        return r;
    }
    // Rotation order z, then x, then y (R = Ry · Rx · Rz), the usual order for 2D scenes.
    const float x = eulerDeg.x * kDegToRad, y = eulerDeg.y * kDegToRad, z = eulerDeg.z * kDegToRad;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
                sz = std::sin(z);
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    float rxz[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rxz[i][j] = rx[i][0] * rz[0][j] + rx[i][1] * rz[1][j] + rx[i][2] * rz[2][j];
    const float sc[3] = {scale.x, scale.y, scale.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = (ry[i][0] * rxz[0][j] + ry[i][1] * rxz[1][j] + ry[i][2] * rxz[2][j]) * sc[j];
    return r;
}

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// A change of parent must make the cache stale too, because the cached matrix includes the
// parent's.
void Transform::invalidate() {
    if (worldStale_) return;
    worldStale_ = true;
    for (SceneObject* child : owner_->children()) child->transform().invalidate();
}

Affine Transform::worldMatrix() const {
    if (worldStale_) {
        const Affine local = localMatrix();
        const Transform* p = parent();
        // The recursive call refreshes the ancestors first, so no transform turns clean under a
        // stale parent; invalidate() relies on this when it stops early.
        world_ = p ? p->worldMatrix() * local : local;
        worldStale_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    if (!parent()) return localPosition_;
    return worldMatrix().t;
}

// Converts to the parent's space: under an unrotated parent at x = 10 with scale 2, world x = 14
// is stored as local x = 2.
void Transform::setPosition(Vec3 world) {
    if (const Transform* p = parent())
        localPosition_ = p->worldMatrix().inverse().apply(world);
    else
        localPosition_ = world;
    invalidate();
}

float Transform::rotationZ() const {
    float z = localEuler_.z;
    for (const Transform* p = parent(); p; p = p->parent()) z += p->localEuler_.z;
    return z;
}

void Transform::setRotationZ(float worldDeg) {
    float parentZ = 0;
    if (const Transform* p = parent()) parentZ = p->rotationZ();
    localEuler_.z = worldDeg - parentZ;
    invalidate();
}

// Rotation is ignored: a child turned by 90 degrees under a parent scaled (2, 1, 1) still gets the
// factor 2 on x.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

// An axis scaled to almost nothing has no direction to normalise, so the unit x axis is returned
// instead.
Vec3 Transform::right() const {
    const Vec3 v = worldMatrix().applyVector({1, 0, 0});
    const float l = v.length();
    return l > 1e-6f ? v / l : Vec3{1, 0, 0};
}

Vec3 Transform::up() const {
    const Vec3 v = worldMatrix().applyVector({0, 1, 0});
    const float l = v.length();
    return l > 1e-6f ? v / l : Vec3{0, 1, 0};
}

}  // namespace engine
