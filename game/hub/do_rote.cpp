#include "game/hub/do_rote.h"

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_effects.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

void Do_Rote::fadeAll(float alpha, float seconds) {
    if (Image_Obj) engine::tweenFade(*Image_Obj, alpha, seconds);
    if (Back_Image_Obj) engine::tweenFade(*Back_Image_Obj, alpha, seconds);
    if (Text_Obj) engine::tweenFade(*Text_Obj, alpha, seconds);
}

void Do_Rote::Do_Am() {
    const int play = ++plays_;
    if (Text_Obj) Text_Obj->text.clear();  // the last potion's outcome must not show while the bottle turns
    fadeAll(1, 0.4f);
    if (!Image_Obj) {
        // No bottle to turn: the potion still works.
        Apply_Outcome(engine().random().range(0, 5));
        start(fadeOutLater(play));
        return;
    }
    engine::SceneObject& bottle = Image_Obj->object();
    engine::killTweens(bottle, engine::TweenKind::Rotate);
    bottle.transform().setLocalEulerAngles({0, 0, 0});  // every potion turns the bottle over anew
    const engine::Ref<Do_Rote> self(this);
    engine::tweenRotate(bottle, {0, 0, -180}, 0.5f).onComplete([self, play] {
        if (!self || play != self->plays_) return;
        self->Apply_Outcome(self->engine().random().range(0, 5));
        // The fade-out needs the banner alive; a banner hidden meanwhile has nothing to fade.
        if (self->object().activeInHierarchy()) self->start(self->fadeOutLater(play));
    });
}

void Do_Rote::Apply_Outcome(int draw) {
    View_manger* view = View_manger::Instace;
    std::string line;
    if (draw <= 1) {
        line = "恢复2点生命";
        if (view) view->Add_Heath(2);
    } else if (draw <= 3) {
        line = "移动速度增加";
        Card_Effect_Speed();
    } else {
        line = "受到1点伤害";
        if (view) view->Remove_Heath(1);  // through the hero's own damage: shield charges and invincibility hold
    }
    if (Text_Obj) Text_Obj->text = line;
}

engine::Sequence Do_Rote::fadeOutLater(int play) {
    co_await engine::wait(1);
    if (play != plays_) co_return;  // a newer potion has the banner now
    fadeAll(0, 2);
    co_await engine::wait(2);
    if (play != plays_) co_return;
    object().setActive(false);
}

}  // namespace ladderfall
