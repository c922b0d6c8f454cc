/*
 * Carries the hero and the camera between the main room and the encounter arena through one shared
 * glide(). Both directions follow the same chain: lock the controls, move for 2 s, show the
 * banner, unlock; on the way in, the enemies follow half a second later. Each step starts from the
 * completion callback of the one before, and zhuanyiAnim stays true from the start of the glide
 * until the banner has gone.
 */
#include "game/run/te_shu_room.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/camera_ctrl.h"
#include "game/run/ctrl_creat.h"
#include "game/run/run_highlights.h"

namespace ladderfall {

void TeShuRoom::onCreate() {
    // A run that ended mid-glide must not leave the next one without its controls.
    zhuanyiAnim = false;
}

void TeShuRoom::onStart() {
    instance = this;
    // A player assigned beforehand is kept; otherwise Player_Obj is used, or the Player's own
    // object when that is empty.
    if (!player && Player::Instace)
        player = Player::Instace->Player_Obj ? Player::Instace->Player_Obj : &Player::Instace->object();
}

void TeShuRoom::onDestroy() {
    if (instance == this) instance = nullptr;
    // The flag is static and outlives this object, so a glide cut short here must release it.
    zhuanyiAnim = false;
}

void TeShuRoom::StartTeshuRoom() { start(KaiChang()); }

engine::Sequence TeShuRoom::KaiChang() {
    co_await engine::wait(1);
    if (Run_Highlights::Instance) Run_Highlights::Instance->encounterMet();
    Ctrl_Creat::isTeshuRoom = true;
    // Without posGame the encounter is centred on this object's own position.
    const engine::Vec3 at = posGame ? posGame->transform().position() : transform().position();
    glide(at, {at.x, at.y, -10}, "遭遇战", true);
}

void TeShuRoom::backZhuRoom() {
    Ctrl_Creat::isTeshuRoom = false;
    glide(backPlayer, backCamera, "清除完成", false);
}

void TeShuRoom::glide(engine::Vec3 hero, engine::Vec3 camera, const char* text, bool thenEnemies) {
    zhuanyiAnim = true;
    showControls(false);
    if (player) {
        // An earlier Move tween would compete with the glide for the same position.
        engine::killTweens(*player, engine::TweenKind::Move);
        engine::tweenMove(*player, hero, 2);
    }
    engine::Ref<TeShuRoom> self = this;
    const std::string bannerText = text;
    // Runs once, when the camera arrives; the hero's tween is given the same 2 s, so one callback
    // serves for both.
    auto arrived = [self, bannerText, thenEnemies] {
        if (!self) return;
        if (Camera_Ctrl::instance) Camera_Ctrl::instance->UpdatecamPos();
        self->banner(bannerText, [self, thenEnemies] {
            if (!self) return;
            self->showControls(true);
            zhuanyiAnim = false;
            if (thenEnemies) self->start(self->createSoon());
        });
    };
    if (cream) {
        engine::killTweens(*cream, engine::TweenKind::Move);
        engine::tweenMove(*cream, camera, 2).onComplete(arrived);
    } else {
        // With no camera to move, an empty tween of 2 s keeps the timing and still delivers the
        // callback that unlocks the controls.
        engine::tweenFloat(
            *this, [] { return 0.0f; }, [](float) {}, 1, 2)
            .onComplete(arrived);
    }
}

engine::Sequence TeShuRoom::createSoon() {
    co_await engine::wait(0.5f);
    createEnemy();
}

void TeShuRoom::createEnemy() {
    if (Ctrl_Creat::ctrl) Ctrl_Creat::ctrl->TeshuRoom();
}

void TeShuRoom::DownMubu(const std::string& text) { banner(text, {}); }

void TeShuRoom::banner(const std::string& text, std::function<void()> gone) {
    if (!mubu) {
        // The follow-up must run even without a curtain, or a glide would never give the controls
        // back.
        if (gone) gone();
        return;
    }
    engine::SceneObject& curtain = mubu->object();
    if (engine::SceneObject* first = curtain.child(0))
        if (auto* label = first->get<engine::Text>()) label->text = text;
    // Stops a banner still on its way, so that two tweens do not drive the curtain's height
    // together.
    engine::killTweens(curtain, engine::TweenKind::LocalMoveY);
    engine::Ref<engine::SceneObject> c = &curtain;
    engine::tweenLocalMoveY(curtain, kBannerShown, 0.3f).onComplete([c, gone] {
        if (!c) return;
        // Held a second (a move to where it already is), then up and away.
        engine::tweenLocalMoveY(*c, kBannerShown, 1).onComplete([c, gone] {
            if (!c) return;
            engine::tweenLocalMoveY(*c, kBannerHidden, 0.5f).onComplete([gone] {
                if (gone) gone();
            });
        });
    });
}

void TeShuRoom::showControls(bool shown) {
    // The flag is passed on unchanged: false when a glide begins, true once its banner has gone.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(shown);
}

}  // namespace ladderfall
