/*
 * The name of the object this component sits on decides which branch runs when the hero enters or
 * leaves its trigger. Entering raises that place's flag and fades in its hints, and leaving takes
 * both back. The flags are static and shared by all places, so a reader needs no instance to learn
 * where the hero stands. The secret entrance and the basement door ask the save for a key first
 * and raise their flags only when it is owned.
 */
#include "game/hub/ranking.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/persistence/save.h"

namespace ladderfall {

namespace {

constexpr float kUpsGrown = 1.7485f;
constexpr float kLeftsGrown = 0.0621f;
constexpr float kBarSeconds = 0.5f;

// Both overloads skip an unset reference, so a place fills in only the hints it uses.
void fade(const engine::Ref<engine::Text>& text, float alpha, float seconds) {
    if (text) engine::tweenFade(*text, alpha, seconds);
}

void fade(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha, float seconds) {
    if (sprite) engine::tweenFade(*sprite, alpha, seconds);
}

// Hides a hint at once. The running tweens are killed first, or a fade-in still under way would go
// on raising the alpha after it was set to 0.
void hideNow(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    engine::killTweens(text->object());
    text->color.a = 0;
}

void hideNow(const engine::Ref<engine::SpriteRenderer>& sprite) {
    if (!sprite) return;
    engine::killTweens(sprite->object());
    sprite->color.a = 0;
}

// The keys live in their save files; without a store nothing is owned.
bool secretKeyOwned() { return Save::Instance && Save::Instance->load_Data_Key(); }
bool basementKeyOwned() { return Save::Instance && Save::Instance->load_Data_DiXiaShi_Key(); }

}  // namespace

void ranking::resetFlags() {
    NowGonggao = Dijiao = ZhanShiGui = ShuGui = ChouJiang = NowStart = DiXiaShi = Change_Player_UI = false;
}

// Static flags outlive the scene, so one of these left raised by an earlier visit is lowered here
// as the places start.
void ranking::onStart() {
    NowStart = false;
    NowGonggao = false;
    Dijiao = false;
    ShuGui = false;
}

// The targets are scales to reach, not factors: ups go to 1.7485 in height and lefts to 0.0621 in
// width, and both go back to 0.
void ranking::bars(bool grow) {
    for (const auto& bar : ups)
        if (bar) engine::tweenScaleY(*bar, grow ? kUpsGrown : 0, kBarSeconds);
    for (const auto& bar : lefts)
        if (bar) engine::tweenScaleX(*bar, grow ? kLeftsGrown : 0, kBarSeconds);
}

void ranking::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    engine::DebugLog& log = engine().log();
    if (is("公告板")) {
        log.write("进入公告板");
        NowGonggao = true;
    } else if (is("地窖")) {
        log.write("进入地窖");
        if (secretKeyOwned()) {
            fade(Di_jiaoKey_text, 1, 0.6f);
            fade(DIJiao_Key_MM, 1, 0.6f);
            Dijiao = true;
        } else if (dijiaoText) {
            // Without the key the flag stays down, and the words tell the hero that floor 20 holds
            // it.
            dijiaoText->text = "你好像发现了一个秘密入口哦,在第20层可以得到钥匙哦";
        }
    } else if (is("展示柜")) {
        ZhanShiGui = true;
    } else if (is("书柜")) {
        ShuGui = true;
    } else if (is("抽奖机")) {
        fade(cjjtext, 1, 0.3f);
        fade(CJJ_Reader, 1, 0.3f);
        ChouJiang = true;
    } else if (is("开始游戏")) {
        NowStart = true;
        fade(kaisimage, 0.8f, 0.6f);
        fade(text_Tishi, 0.8f, 0.5f);
    } else if (is("地下室")) {
        if (basementKeyOwned()) {
            // The words depend on the key, so they are written anew at each entry, before the fade
            // shows them.
            if (cjjtext) cjjtext->text = "按x进入";
            fade(cjjtext, 1, 0.3f);
            fade(CJJ_Reader, 1, 0.3f);
            DiXiaShi = true;
        } else {
            if (cjjtext) cjjtext->text = "击败堕落的骑士即可进入";
            // Only the words appear here; the picture and the flag are kept for an owner of the
            // key.
            fade(cjjtext, 1, 0.3f);
        }
    } else if (is("火堆")) {
        if (QieHuan_Text) QieHuan_Text->setActive(true);
        Change_Player_UI = true;
    }
    // Reached from every branch, and also when no name matched.
    fade(tishi, 0.8f, 0.3f);
    bars(true);
}

void ranking::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    engine::DebugLog& log = engine().log();
    if (is("公告板")) {
        log.write("进入公告板");
        NowGonggao = false;
    } else if (is("地窖")) {
        log.write("进入地窖");
        // Undoes both outcomes of entering without asking for the key again: clearing an empty
        // text or fading out a hint that was not shown changes nothing.
        if (dijiaoText) dijiaoText->text.clear();
        Dijiao = false;
        fade(Di_jiaoKey_text, 0, 0.3f);
        fade(DIJiao_Key_MM, 0, 0.3f);
    } else if (is("展示柜")) {
        ZhanShiGui = false;
    } else if (is("书柜")) {
        ShuGui = false;
    } else if (is("抽奖机")) {
        fade(cjjtext, 0, 0.3f);
        fade(CJJ_Reader, 0, 0.3f);
        ChouJiang = false;
    } else if (is("地下室")) {
        DiXiaShi = false;
        fade(cjjtext, 0, 0.3f);
        fade(CJJ_Reader, 0, 0.3f);
    } else if (is("火堆")) {
        if (QieHuan_Text) QieHuan_Text->setActive(false);
        Change_Player_UI = false;
    } else {
        // The start point, and any place none of the others names.
        NowStart = false;
        hideNow(kaisimage);
        hideNow(text_Tishi);
    }
    fade(tishi, 0, 0.3f);
    bars(false);
}

}  // namespace ladderfall
