#include "game/enemies/enemy_long_gun_weapon.h"

#include <cmath>

#include "game/enemies/enemy.h"
#include "game/player/player.h"

namespace ladderfall {

void Enemy_LongGunWeapon::update() {
    if (Player::Instace) Playerobj = Player::Instace->Player_Obj;
    if (!Playerobj) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 hero = Playerobj->transform().position();
    // Its up axis points at the hero. The angle is taken in its parent's space, so a body
    // turned to face left (a mirrored x) does not mirror the aim.
    constexpr float kDegrees = 57.29577951308232f;
    engine::Vec3 toHero{hero.x - here.x, hero.y - here.y, 0};
    if (engine::Transform* parent = transform().parent()) toHero = parent->worldMatrix().inverse().applyVector(toHero);
    engine::Vec3 euler = transform().localEulerAngles();
    euler.z = std::atan2(toHero.y, toHero.x) * kDegrees - 90;
    transform().setLocalEulerAngles(euler);
}

void Enemy_LongGunWeapon::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& hit = other.object();
    if (!hit.compareTag("Player")) return;
    Player* player = hit.get<Player>();
    if (!player) return;
    const engine::SceneObject* parent = object().parent();
    const Enemy* owner = parent ? parent->get<Enemy>() : nullptr;
    if (owner) player->Injurd(owner->Attack());
}

}  // namespace ladderfall
