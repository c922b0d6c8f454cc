/*
 * Lays out the time trial's start panel and passes its parts to SpecialStartPanel. Unlike the shop
 * panels it is hidden by alpha, not scale: its images and texts are gathered in two lists, cleared
 * together, and the whole object is then deactivated.
 */
#include "game/scenes/hub_time_trial_panel.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hub/special_start_panel.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using namespace engine;

SceneObject& buildTimeTrialPanel(Engine& e, SceneObject& canvas) {
    Image& back = uiImage(e, "Model_Panel", canvas, {0, 40}, {1000, 640}, "ui/panel", true);
    auto& panel = back.object().add<SpecialStartPanel>();
    panel.images.emplace_back(&back);
    Image& crest = uiImage(e, "crest", back.object(), {-300, 40}, {240, 240}, "prop/key/0");
    panel.images.emplace_back(&crest);
    // Makes a text and also enters it in the panel's list, so a line added this way takes part in
    // the fade.
    const auto line = [&](const char* name, Vec2 at, Vec2 size, const char* words, int fontSize) -> Text& {
        Text& t = uiText(e, name, back.object(), at, size, words, fontSize);
        t.color = kPanelInk;
        panel.texts.emplace_back(&t);
        return t;
    };
    line("title", {0, 240}, {900, 90}, "限时挑战模式", 64);
    line("rule", {140, 110}, {600, 120}, "敌人会源源不断地出现\n每坚持60秒获得一张卡牌", 36);
    line("Max_time_label", {140, -10}, {600, 60}, "最长坚持时间", 40);
    panel.Max_time = &line("Max_time", {140, -80}, {600, 80}, "00:00:00", 60);

    Button& go = uiLabelButton(e, "startGameBut", back.object(), {140, -220}, {380, 110}, "开始挑战", 46);
    panel.startGameBut = &go;
    // Relies on uiLabelButton keeping its label as the button's first child.
    panel.startText = go.object().child(0)->get<Text>();
    Button& close = uiLabelButton(e, "close_button", back.object(), {410, 250}, {140, 90}, "关闭", 36);
    panel.close_button = &close;
    for (Button* b : {&go, &close}) {
        panel.images.emplace_back(b->object().get<Image>());
        panel.texts.emplace_back(b->object().child(0)->get<Text>());
    }
    // Must come after the lists are filled, or a later part would start opaque.
    for (const auto& image : panel.images) image->color.a = 0;
    for (const auto& text : panel.texts) text->color.a = 0;
    back.object().setActive(false);
    return back.object();
}

}  // namespace ladderfall
