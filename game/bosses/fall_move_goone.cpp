/*
 * Sends one rider across the room from a random start point. onStart picks the way and the point,
 * which sets position and turn; update then moves it along that turn, forward or backward by dir.
 * Its fade touches just the picture, so it goes on moving and hurting until knightReturns destroys
 * it.
 */
#include "game/bosses/fall_move_goone.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "game/player/player.h"

namespace ladderfall {

void Fall_Move_Goone::onStart() {
    tr_zz = engine().find(kForwardGroup);
    tr_fx = engine().find(kBackwardGroup);
    Tr_Z.clear();
    Tr_F.clear();
    if (tr_zz)
        for (engine::SceneObject* c : tr_zz->children()) Tr_Z.emplace_back(c);
    if (tr_fx)
        for (engine::SceneObject* c : tr_fx->children()) Tr_F.emplace_back(c);
    player_game = engine().findWithTag("Player");

    engine::Random& random = engine().random();
    const bool forward = random.range(0, 2) == 0;
    dir = forward ? 1 : -1;
    // The y flip turns the picture to face the way it rides when dir is -1.
    transform().setLocalScale(forward ? engine::Vec3{1, 1, 1} : engine::Vec3{1, -1, 1});
    const auto& points = forward ? Tr_Z : Tr_F;
    // With no start points it rides from where it was created.
    if (!points.empty()) {
        const auto& point = points[static_cast<std::size_t>(random.range(0, static_cast<int>(points.size())))];
        if (point) {
            transform().setPosition(point->transform().position());
            transform().setRotationZ(point->transform().rotationZ());
        }
    }
    start(fadeOut());
}

engine::Sequence Fall_Move_Goone::fadeOut() {
    co_await engine::wait(1.5f);
    // Invisible after 2 s, by which time it has covered 10 units at speed 5.
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 0, 0.5f);
}

void Fall_Move_Goone::update() {
    // Its own up axis by its turn alone: the mirrored scale of the way back only turns the picture.
    const float a = transform().rotationZ() * std::numbers::pi_v<float> / 180.0f;
    // A turn of 0 gives (0, 1) and 90 gives (-1, 0); dir -1 reverses either.
    const engine::Vec3 up{-std::sin(a), std::cos(a), 0};
    transform().setPosition(transform().position() +
                            up * (static_cast<float>(dir) * speed * engine().time().deltaTime));
}

void Fall_Move_Goone::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // The tag alone is not enough: the blow needs the hero's Player component.
    if (Player* hero = other.object().get<Player>()) hero->Injurd(1);
}

}  // namespace ladderfall
