#include "game/run/go_next.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"

namespace ladderfall {

void GO_Next::onCreate() { Go_next = this; }

void GO_Next::onDestroy() {
    if (Go_next == this) Go_next = nullptr;
}

void GO_Next::raise() {
    if (!trs.empty()) {
        const int at = engine().random().range(0, static_cast<int>(trs.size()));
        if (const auto& spot = trs[static_cast<std::size_t>(at)]) {
            // Risen elsewhere, it is no longer where he stands (the spots lie far apart).
            if (spot->transform().position() != transform().position()) heroInside_ = {};
            transform().setPosition(spot->transform().position());
        }
    }
    Music_Ctrl::Play(sfx::kLadder);
    tizi = false;
}

void GO_Next::update() {
    if (!heroInside_ || tizi || !CanNext) return;
    if (!heroInside_->object().activeInHierarchy()) {
        heroInside_ = {};
        return;
    }
    takeExit();
}

void GO_Next::DoTizi() {
    const Game_Manger* game = Game_Manger::game_Manger;
    if (!CanNext || !tizi || (game && game->Is_boos_Do) || isTiziAnim) return;
    raise();
    isTiziAnim = true;
    engine::Ref<GO_Next> self = this;
    if (auto* sprite = object().get<engine::SpriteRenderer>()) {
        engine::tweenFade(*sprite, 1, 1).onComplete([self] {
            if (self) self->isTiziAnim = false;
        });
    } else {
        isTiziAnim = false;
    }
    engine::tweenScaleY(object(), 1, 1);
}

void GO_Next::DoTizi_Boos(bool istiyxs) {
    istyxc = istiyxs;
    raise();
    if (auto* sprite = object().get<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 1, 1);
    engine::tweenScaleY(object(), 1, 1);
}

void GO_Next::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // He is inside from now until his exit: standing on, he is taken when it is raised here.
    heroInside_ = &other;
    // A hidden ladder keeps a sliver of a volume where it last stood: only a raised one leads up.
    if (!CanNext || tizi) return;
    takeExit();
}

void GO_Next::onTriggerExit(engine::Collider& other) {
    if (heroInside_.get() == &other) heroInside_ = {};
}

void GO_Next::takeExit() {
    CanNext = false;
    Game_Manger* game = Game_Manger::game_Manger;
    if (game) {
        game->Now_Level += 1;
        if (View_manger::Instace) View_manger::Instace->SetLevel(game->Now_Level);
        game->Game_Change_Scance();
    }
    engine::Ref<GO_Next> self = this;
    if (auto* sprite = object().get<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 0, 0.5f);
    engine::tweenScaleY(object(), 0, 0.5f).onComplete([self] {
        if (!self) return;
        self->tizi = true;
        self->CanNext = true;
    });
    // A freeze lasts until the hero leaves the floor.
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_Cold(false);
    if (istyxc) {
        if (TYXC) TYXC->setActive(false);
        istyxc = false;
    }
    if (Ctrl_Creat* creat = Ctrl_Creat::ctrl) {
        creat->Clear_ALL_Emeny();
        creat->Creat_map();
    }
}

}  // namespace ladderfall
