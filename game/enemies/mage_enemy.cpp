/*
 * Runs the mage as a loop of waiting, walking and casting, with a teleport cutting in after a blow
 * it survives. The update drives the loop through time, Now_move, is_true and Move_type, and
 * arrival fires the "Att" trigger whose clip raises Creat_Fire. Blows come in through Injurd, and
 * flashEnded then picks between death and the teleport sequence. Both the walk and the teleport
 * draw from trs, so firstFrame has to fill it before the mage can move or cast.
 */
#include "game/enemies/mage_enemy.h"

#include <cmath>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "game/enemies/enemy_rewards.h"
#include "game/meta/xiao_cat.h"

namespace ladderfall {

void mage_Enemy::registerEvents() {
    onAnimationEvent("Creat_Fire", [this] { Creat_Fire(); });
}

namespace {
constexpr float kWaitSeconds = 4;  // game time between casts
constexpr float kArrived = 1;      // close enough to its point to cast
constexpr float kFan = 10;         // degrees between the fireballs
constexpr float kFadeOut = 0.3f;
constexpr float kFadeIn = 0.1f;
constexpr engine::Vec3 kFaceLeft{-0.83f, 0.9f, 1};
constexpr engine::Vec3 kFaceRight{0.83f, 0.9f, 1};
const char* const kPoints = "法师移动位置";

// atan2 measures from the +x axis; taking off 90 makes 0 mean straight up. A target directly above
// gives 90 - 90 = 0, one directly to the right gives 0 - 90 = -90.
float aimDegrees(engine::Vec3 from, engine::Vec3 to) {
    constexpr float kDegrees = 57.29577951308232f;
    return std::atan2(to.y - from.y, to.x - from.x) * kDegrees - 90;
}
}  // namespace

void mage_Enemy::firstFrame() {
    if (!all_pos) all_pos = engine().find(kPoints);
    // Emptied first so that a repeated call cannot list the points twice.
    trs.clear();
    if (all_pos)
        for (engine::SceneObject* point : all_pos->children()) trs.emplace_back(*point);
}

void mage_Enemy::newLife() {
    iszhuanyi = false;
    Now_move = false;
    is_true = false;
    time = 0;
    // A life that ended during a teleport's fade would otherwise leave the sprite see-through in
    // the next one.
    if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true)) sprite->color.a = 1;
}

void mage_Enemy::update() {
    refreshTarget();
    const engine::Vec3 here = transform().position();
    // Checks the index and the ref together, so the distance test below may dereference the point.
    // While walking it faces that point, otherwise the hero.
    const bool haveGoal = Now_move && Move_type >= 0 && static_cast<std::size_t>(Move_type) < trs.size() &&
                          trs[static_cast<std::size_t>(Move_type)];
    const engine::SceneObject* facing = haveGoal ? trs[static_cast<std::size_t>(Move_type)].get() : Playerobj.get();
    if (facing) transform().setLocalScale(facing->transform().position().x - here.x < 0 ? kFaceLeft : kFaceRight);

    if (haveGoal && engine::distance(
                        here.xy(), trs[static_cast<std::size_t>(Move_type)]->transform().position().xy()) <= kArrived) {
        Now_move = false;
        // Has to be cleared before the wait test below: with time still past 4 s the mage would
        // pick a new point in the frame it arrives.
        time = 0;
        is_true = false;
        if (animator) animator->setTrigger("Att");
    }

    // The wait runs on game time, so a frozen mage still gets ready, standing where it is.
    time += engine().time().deltaTime;
    // Nothing resets time during the walk, so from 4 s on the lines below run every frame until
    // arrival. That is why is_true is needed: it keeps the random pick to once per walk.
    if (time < kWaitSeconds || trs.empty()) return;
    Now_move = true;
    if (!is_true) {
        Move_type = engine().random().range(0, static_cast<int>(trs.size()));
        is_true = true;
    }
    if (const auto& goal = trs[static_cast<std::size_t>(Move_type)]) stepToward(goal->transform().position());
}

void mage_Enemy::Creat_Fire() {
    if (Fire.empty() || !Playerobj) return;
    const engine::Vec3 here = transform().position();
    const float aim = aimDegrees(here, Playerobj->transform().position());
    const engine::Vec3 centre = Creat_pos ? Creat_pos->transform().position() : here;
    // Ball i takes turns[i] and rises[i]. With an aim of 30 degrees they fly at 30, 40 and 20,
    // starting level with, 1 above and 1 below the centre. The aim is measured from the mage's own
    // position, even when Creat_pos places the balls elsewhere.
    const float turns[3] = {aim, aim + kFan, aim - kFan};
    const float rises[3] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& ball = engine().instantiate(Fire, here, {0, 0, turns[i]});
        ball.transform().setPosition({centre.x, centre.y + rises[i], centre.z});
    }
}

void mage_Enemy::Injurd(int num, bool isCard) {
    if (iszhuanyi) return;
    takeBlow(num, isCard);
}

void mage_Enemy::flashEnded() {
    if (Heath <= 0) {
        Destory_Enemy();
        return;
    }
    // A flash that ends while a teleport is under way must not start a second one.
    if (!iszhuanyi) start(teleport());
}

engine::Sequence mage_Enemy::teleport() {
    iszhuanyi = true;
    auto* sprite = object().getInChildren<engine::SpriteRenderer>(true);
    if (sprite) engine::tweenFade(*sprite, 0, kFadeOut);
    co_await engine::wait(kFadeOut);
    if (!trs.empty()) {
        // A push still running would drag it off the point it lands on.
        engine::killTweens(object(), engine::TweenKind::Move);
        const auto& point = trs[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(trs.size())))];
        if (point) {
            const engine::Vec3 to = point->transform().position();
            // Keeps its own z, since the point only supplies a place on the floor. Move_type is
            // left alone, so a walk under way goes on to the same goal from here.
            transform().setPosition({to.x, to.y, transform().position().z});
        }
    }
    if (sprite) engine::tweenFade(*sprite, 1, kFadeIn);
    // Cleared as the fade-in starts, not when it ends, so blows count again during that last 0.1
    // s.
    iszhuanyi = false;
}

void mage_Enemy::Destory_Enemy() {
    XiaoCat::dropAt(object(), maoliang);  // cat food comes first
    EnemyRewards::payDeath(object(), {.silver = 2, .cellar = 1});
    leaveFloor();
}

void mage_Enemy::Defet() { Heath = 2; }

}  // namespace ladderfall
