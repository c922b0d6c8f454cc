#include "game/player/fa_zhang.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/hub/view_manger.h"
#include "game/player/weapon_nai_jiu_manger.h"

namespace ladderfall {
namespace {

constexpr float kFanSpread = 10;  // degrees between the staff's three bolts
// Fresh projectiles are not pooled: each one is cleared away once it can no longer be in flight.
constexpr float kProjectileLife = 6;

}  // namespace

void FaZhang::onCreate() {
    onAnimationEvent("Att", [this] { Att(); });
}

void FaZhang::Att() {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 turn = transform().localEulerAngles();
    auto fire = [&](float screenTurn) {
        engine::SceneObject& shot = engine().instantiate(bow_One, at, {turn.x, turn.y, screenTurn});
        engine().destroy(shot, kProjectileLife);
    };

    if (We_type == Weaspon_Far_Type::Gong) {
        fire(transform().rotationZ());
        return;
    }
    if (WeaponNaiJiuManger::instante) WeaponNaiJiuManger::instante->ReduceNaiJiu();
    const float a = View_manger::Instace ? View_manger::Instace->aimAngle() : 0;
    fire(a + kFanSpread);
    fire(a);
    fire(a - kFanSpread);
}

}  // namespace ladderfall
