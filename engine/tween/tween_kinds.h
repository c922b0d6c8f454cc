#pragma once
// The ready-made tweens of scene objects, sprites, materials and cameras. Each starts
// from the current value, runs for the given seconds with out-quad unless setEase says
// otherwise, and returns a Tween handle for the completion, the ease and kill.
//
//   tweenLocalMoveY(banner, 459, 0.3f).onComplete([&] { ... });
//   tweenFade(sprite, 0, 0.5f).setEase(Ease::Linear);

#include <string>

#include "engine/core/math_types.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class Camera;
class SceneObject;
class SpriteRenderer;

/// World position.
Tween tweenMove(SceneObject& object, Vec3 to, float duration);
/// Local position.
Tween tweenLocalMove(SceneObject& object, Vec3 to, float duration);
/// One axis of the local position; the other axes stay free for other tweens.
Tween tweenLocalMoveX(SceneObject& object, float to, float duration);
Tween tweenLocalMoveY(SceneObject& object, float to, float duration);
Tween tweenLocalMoveZ(SceneObject& object, float to, float duration);
/// Local scale.
Tween tweenScale(SceneObject& object, Vec3 to, float duration);
/// Uniform local scale: all three axes to the same value.
Tween tweenScale(SceneObject& object, float to, float duration);
Tween tweenScaleX(SceneObject& object, float to, float duration);
Tween tweenScaleY(SceneObject& object, float to, float duration);
/// Local euler angles in degrees, each angle straight from its current value (no wrapping:
/// from 100 to -33 turns through 133 degrees).
Tween tweenRotate(SceneObject& object, Vec3 toEulerDegrees, float duration);

/// The sprite's alpha; the colour stays.
Tween tweenFade(SpriteRenderer& sprite, float toAlpha, float duration);
/// The sprite's whole colour, alpha included.
Tween tweenColor(SpriteRenderer& sprite, Color to, float duration);
/// A named float of a material (flash amount, fade amount ...). The tween keeps the
/// material alive; the owner's destruction kills it.
Tween tweenMaterialFloat(SceneObject& owner, MaterialRef material, std::string name, float to, float duration);
/// The camera's orthographic size (half the view's height).
Tween tweenOrthoSize(Camera& camera, float to, float duration);

}  // namespace engine
