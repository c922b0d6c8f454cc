/*
 * Walks a bomb towards the hero and sets it off in one of two ways. Contact sets iszbBoom, which
 * ends the walk, and leaves the blast to the "baoz" animation event; a hit starts a timed sequence
 * that calls baoz itself. The other two events only take the mushroom off the floor.
 */
#include "game/enemies/mushroom_boom.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/enemies/boom.h"
#include "game/player/player.h"
#include "game/run/total.h"

namespace ladderfall {

namespace {
constexpr engine::Vec3 kFaceLeft{-0.83f, 0.9f, 1};
constexpr engine::Vec3 kFaceRight{0.83f, 0.9f, 1};
}  // namespace

void MushroomBoom::onCreate() {
    onAnimationEvent("baoz", [this] { baoz(); });
    onAnimationEvent("DDDDes", [this] { DDDDes(); });
    onAnimationEvent("Destory_Enemy", [this] { Destory_Enemy(); });
}

void MushroomBoom::onStart() {
    emenybens = object().findChild("蘑菇炸弹");
    if (emenybens) animator = emenybens->get<engine::Animator>();
    // Inside this class Player names the field, so the hero's type has to be written with its full
    // path.
    if (::ladderfall::Player::Instace) Player = &::ladderfall::Player::Instace->object();
    timeline = get<engine::Clock>();
}

void MushroomBoom::update() {
    if (iszbBoom || !Player) return;
    engine::Transform& self = transform();
    const engine::Vec3 here = self.position();
    const engine::Vec3 target = Player->transform().position();
    // Faces left only when the hero is to the left and CanInjurd holds; a hero straight above or
    // below gives right.
    self.setLocalScale(target.x - here.x < 0 && CanInjurd ? kFaceLeft : kFaceRight);

    const engine::Vec2 toTarget = target.xy() - here.xy();
    const float distance = toTarget.length();
    const float step = speed * engine::Clock::deltaTimeOf(object());
    // Guards the division by distance below.
    if (distance <= 0) return;
    // Stops on the hero instead of overshooting: a step of 0.05 at distance 0.2 covers a quarter
    // of the way, while at distance 0.03 it lands exactly on him.
    const engine::Vec2 next = step >= distance ? target.xy() : here.xy() + toTarget * (step / distance);
    self.setPosition({next.x, next.y, here.z});
}

void MushroomBoom::onTriggerEnter(engine::Collider& other) {
    if (other.object().name().find("Player") == std::string::npos) return;
    iszbBoom = true;
    if (animator) animator->setBool("zbBoom", true);
    speed = 0;
}

// The damage is ignored, as there is no health here to lower.
void MushroomBoom::Injurd(int /*num*/, bool /*isCard*/) {
    if (animator) animator->setBool("zbBoom", true);
    // Each hit lights its own 2 s fuse; the sequences die with the mushroom.
    start(blastLater());
}

engine::Sequence MushroomBoom::blastLater() {
    co_await engine::wait(kHitFuse);
    baoz();
}

void MushroomBoom::baoz() {
    // Found by place, not by name, so the object with the Boom must stay the first child or there
    // is no blast.
    engine::SceneObject* first = object().child(0);
    if (!first) return;
    if (auto* blast = first->get<Boom>()) blast->Boom2();
}

void MushroomBoom::DDDDes() { object().setActive(false); }

void MushroomBoom::Destory_Enemy() {
    // What sets this apart from DDDDes: the mushroom is added to the run's count before it goes.
    if (Total::total) ++Total::total->Emeny_num;
    object().setActive(false);
}

}  // namespace ladderfall
