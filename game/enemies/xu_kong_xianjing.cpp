/*
 * Sends the hero down one to three floors when he steps on the trap. The fall is a chain of
 * tweens: he spins and shrinks, then the shrink's callback puts him above the landing spot, starts
 * his drop and calls dropFloors to change the level. The trap switches itself off once he has
 * landed. isAnim stays set from the first touch to the landing and blocks a second fall.
 */
#include "game/enemies/xu_kong_xianjing.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"

namespace ladderfall {

namespace {
// Must stay shorter than kShrinkTime: the shrink's callback sets the hero upright, and a spin
// still running would turn him away again.
constexpr float kSpinTime = 0.4f;
constexpr float kShrinkTime = 0.5f;
constexpr float kRegrowTime = 0.05f;
constexpr float kDropTime = 0.5f;
constexpr engine::Vec3 kDropFrom{-0.2f, 5.91f, 0};
constexpr float kLandY = 0.51f;
}  // namespace

void XuKongXianjing::onTriggerEnter(engine::Collider& other) {
    // One fall per trap: a second collider of the hero entering mid-fall starts nothing.
    if (isAnim || !other.object().compareTag("Player")) return;
    // The collider may sit on a child of the hero, so the Player above it is moved; without one,
    // the touched object itself falls.
    Player* hero = other.object().getInParent<Player>();
    fall(hero ? hero->object() : other.object());
}

void XuKongXianjing::fall(engine::SceneObject& hero) {
    Music_Ctrl::Play(sfx::kTrap);
    isAnim = true;
    // Hero and trap can each go away while the tweens run, so the callbacks hold refs and test
    // them.
    engine::Ref<engine::SceneObject> heroRef = &hero;
    engine::Ref<XuKongXianjing> self = this;
    engine::tweenRotate(hero, {0, 0, 180}, kSpinTime);
    engine::tweenScale(hero, engine::Vec3{0.2f, 0.2f, 0}, kShrinkTime).onComplete([heroRef, self] {
        if (!heroRef) return;
        engine::SceneObject& h = *heroRef;
        const engine::Vec3 euler = h.transform().localEulerAngles();
        // A z of 360 is the same as 0, so he stands upright again after the half turn.
        h.transform().setLocalEulerAngles({euler.x, euler.y, 360});
        engine::tweenScale(h, engine::Vec3{1, 1, 1}, kRegrowTime);
        // Placed before the tween starts, so the drop runs from y 5.91 to 0.51 in half a second.
        h.transform().setPosition(kDropFrom);
        engine::tweenMove(h, {kDropFrom.x, kLandY, kDropFrom.z}, kDropTime).onComplete([self] {
            if (!self) return;
            self->isAnim = false;
            self->object().setActive(false);
        });
        // Runs as the drop begins, not on landing, so the level changes while he is still in the
        // air.
        if (self) self->dropFloors();
    });
}

void XuKongXianjing::dropFloors() {
    // Gives 1, 2 or 3. From floor 2 a roll of 3 would reach -1, which the max below turns into 0.
    const int floors = engine().random().range(1, 4);
    Game_Manger* run = Game_Manger::game_Manger;
    if (!run) return;
    // Floor 0 is as deep as the castle goes; a fall from floor 1 or 2 stops there.
    run->Now_Level = std::max(0, run->Now_Level - floors);
    // The new level is stored first because the text and the view both read it from the run.
    if (Ctrl_Creat::ctrl) Ctrl_Creat::ctrl->ShowNowLevelText("掉落至：" + std::to_string(run->Now_Level));
    if (View_manger::Instace) View_manger::Instace->SetLevel(run->Now_Level);
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Cold(false);
    run->Game_Change_Scance();
}

void XuKongXianjing::ShowNowLevelText(int num) {
    if (!NowLevel_text) return;
    auto* text = NowLevel_text->get<engine::Text>();
    if (!text) return;
    // At 0.01 s the fade and the scaling below are over almost at once; they set the label's look
    // more than animate it.
    engine::tweenFade(*text, 1, 0.01f);
    text->text = std::to_string(num);
    engine::tweenScale(*NowLevel_text, engine::Vec3{0.6636f, 0.5962f, 0}, 0.01f);
}

}  // namespace ladderfall
