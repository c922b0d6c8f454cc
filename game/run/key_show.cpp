#include "game/run/key_show.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/time_manger.h"

namespace ladderfall {

namespace {
void setHeroHurtable(bool hurtable) {
    if (Player::Instace) Player::Instace->CanInjurd = hurtable;
}
}  // namespace

void Key_Show::onStart() {
    if (listening_ || !yes) return;
    listening_ = true;
    engine::Ref<Key_Show> self = this;
    yes->onClick.addListener([self] {
        if (self) self->confirm();
    });
}

void Key_Show::ShowKey_UI(bool b) {
    if (!b) {
        engine::tweenScale(object(), 0.0f, 0.5f);
        return;
    }
    object().setActive(true);
    onStart();  // the panel may have been hidden until now; its button must answer all the same
    if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(true, false);
    setHeroHurtable(false);
    engine::tweenScale(object(), 1.0f, 0.5f);
}

void Key_Show::confirm() {
    engine::Ref<Key_Show> self = this;
    engine::tweenScale(object(), 0.0f, 0.3f).onComplete([self] {
        if (!self) return;
        // The time-trial door stays open for good; Scane_Mess reads the flag at the next launch.
        if (Save::Instance) Save::Instance->save_Key(1);
        setHeroHurtable(true);
        self->ShowKey_UI(false);
        if (Time_manger::time_Manger) Time_manger::time_Manger->Time_End(false, false);
    });
}

}  // namespace ladderfall
