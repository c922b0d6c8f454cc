#include "game/enemies/normal_emeny_jingying.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/player/player.h"
#include "game/enemies/enemy_rewards.h"

namespace ladderfall {
namespace {

constexpr float kReach = 1;
// It leans a little differently each way.
constexpr Facing kFacing{{-1, 1.080544f, 1}, {1, 1.08544f, 1}};
constexpr float kRageSpeed = 3.5f;
constexpr float kBarHide = 5;  // seconds the bars take to fade after a blow
constexpr engine::Vec3 kLabelLeft{-0.002612652f, 0.002612652f, 0};
constexpr engine::Vec3 kLabelRight{0.002612652f, 0.002612652f, 0};
constexpr engine::Vec2 kHeroHalf{0.4f, 0.5f};  // half the hero's sprite
constexpr float kLabelFaint = 0.2f;

}  // namespace

void NormalEmenyJingying::registerEvents() {
    onAnimationEvent("DO_True", [this] { DO_True(); });
}

void NormalEmenyJingying::created() { bars_.remember({boold.get(), boold_huanchong.get()}); }

void NormalEmenyJingying::update() {
    chaseAndSwing(kReach, kFacing);
    giveWayToHero();
}

void NormalEmenyJingying::giveWayToHero() {
    if (!name) return;
    // The label hangs on a canvas drawn over every sprite: where it would cover the hero it
    // turns faint, so he stays in sight while he fights under it.
    bool covers = false;
    if (Player::Instace) {
        engine::SceneObject& label = name->object();
        const engine::Vec2 size = engine::RectTransform::of(label).size;
        const engine::Vec3 scale = label.transform().lossyScale();
        const engine::Vec2 half{std::abs(size.x * scale.x) / 2 + kHeroHalf.x, std::abs(size.y * scale.y) / 2 + kHeroHalf.y};
        const engine::Vec2 d = label.transform().position().xy() - Player::Instace->transform().position().xy();
        covers = std::abs(d.x) < half.x && std::abs(d.y) < half.y;
    }
    name->color.a = covers ? kLabelFaint : 1.0f;
}

void NormalEmenyJingying::Defet() {
    Heath = 5;
    bars_.restore();  // a full health shows as a full bar again
}

void NormalEmenyJingying::Destory_Enemy() {
    reportTutorialDeath();
    EnemyRewards::payDeath(object(), {.silver = 1, .cellar = 2});
    releaseOver(engine(), Over, transform().position());
    leaveFloor();
}

void NormalEmenyJingying::face(const Facing& facing, bool heroOnLeft) {
    EnemyLife::face(facing, heroOnLeft);
    // The label turns with the body so that it still reads left to right.
    if (name) name->object().transform().setLocalScale(heroOnLeft && CanInjurd ? kLabelLeft : kLabelRight);
}

void NormalEmenyJingying::Injurd(int num, bool isCard) {
    if (!takeBlow(num, isCard)) return;
    if (Heath <= 1) {
        speed = kRageSpeed;
        if (auto* sprite = object().getInChildren<engine::SpriteRenderer>(true))
            engine::tweenColor(*sprite, engine::Color{1, 0, 0, 1}, 0.1f);
    }
}

// Its flash also shows its bars and steps them.
void NormalEmenyJingying::flashStarted() { BarScales::show(back.get(), boold_huanchong.get(), boold.get()); }

void NormalEmenyJingying::flashEnded() {
    BarScales::step(back.get(), boold_huanchong.get(), boold.get(), kBarStep, kBarHide);
    if (Heath > 0) return;
    Destory_Enemy();
    // Its card falls where it died, once it has left the floor.
    EnemyRewards::rollCard(object(), EnemyRewards::kJingyingDrop, Is_Main_Ctiy);
}

}  // namespace ladderfall
