#include "game/scenes/end_panel.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/draw_card_manger.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

constexpr Vec2 kPanelSize{1100, 800};
constexpr Vec2 kCardSize{180, 252};  // the card art's 30 × 42 at six times
constexpr Vec2 kCardAt{-330, 110};
constexpr float kBarY = -150;
constexpr Vec2 kPointerSize{40, 200};
constexpr float kButtonsY = -310;
constexpr Vec2 kButtonSize{240, 120};

/// A line's name on the panel, in front of what it names.
void label(Engine& e, const std::string& name, SceneObject& panel, Vec2 at, const std::string& text) {
    uiText(e, name, panel, at, {220, 60}, text, 40).color = kPanelInk;
}

}  // namespace

Draw_card_Manger& buildEndPanel(Engine& e, SceneObject& parent, Game_Manger& run) {
    // The panel slides to local x 100; its track stands 100 to the left, so that is the
    // middle of the screen. It catches the pointer, so nothing under it is touched while in.
    SceneObject& track = uiObject(e, "End_Panel_track", parent, {-100, 0}, {1, 1});
    Image& back = uiImage(e, "End_Panel", track, {Draw_card_Manger::kPanelOut, 0}, kPanelSize, "ui/panel", true);
    SceneObject& panel = back.object();
    auto& draw = panel.add<Draw_card_Manger>();

    // The card: the face's holder turns half round behind the back, which turns edge-on
    // first. The face is turned round inside its holder so it reads right once shown.
    SceneObject& holder = uiObject(e, "ZZ_Card", panel, kCardAt, kCardSize);
    SceneObject& face = uiObject(e, "Face", holder, {0, 0}, kCardSize);
    face.transform().setLocalEulerAngles({0, 180, 0});
    face.add<Image>().sprite = artSprite("card/frame/normal");
    face.get<Image>()->raycastTarget = false;
    Image& picture = uiImage(e, "ZZcard", face, {0, 16}, {120, 120}, "card/back");
    Text& cardName = uiText(e, "ZZname", face, {0, -90}, {170, 50}, "", 30);
    cardName.color = kPanelInk;
    Image& cardBack = uiImage(e, "Card", panel, kCardAt, kCardSize, "card/back");

    // The quality badge under the card, and the duplicate notice above it.
    Image& badge = uiImage(e, "Qua_image", panel, {kCardAt.x, -60}, {170, 60}, "ui/plaque");
    Text& quality = uiText(e, "Card_quality", badge.object(), {0, 0}, {170, 60}, "", 36);
    badge.object().setActive(false);
    Image& repeat = uiImage(e, "Repeat_Panel", panel, {kCardAt.x, 290}, {240, 64}, "ui/plaque");
    uiImage(e, "Coin", repeat.object(), {-70, 0}, {44, 44}, "ui/coin");
    Text& repeatText = uiText(e, "Repeat_text", repeat.object(), {30, 0}, {140, 60}, "", 36, TextAlignment::MiddleLeft);
    repeat.object().setActive(false);

    // The score with its new-best mark, and the gold of the run, each with its name.
    label(e, "Score_Label", panel, {70, 240}, "本局得分");
    Text& score = uiText(e, "Score", panel, {330, 240}, {300, 110}, "", 84);
    Image& newBest = uiImage(e, "NewMax", panel, {330, 330}, {240, 70}, "ui/banner");
    uiText(e, "NewMax_Text", newBest.object(), {0, 0}, {240, 70}, "新纪录", 40);
    newBest.object().setActive(false);
    label(e, "Gold_Label", panel, {70, 110}, "获得金币");
    uiImage(e, "Gold_icon", panel, {220, 110}, {64, 64}, "ui/coin");
    Text& goldText = uiText(e, "gold_text", panel, {410, 110}, {300, 80}, "", 56, TextAlignment::MiddleLeft);
    Text& wonGold = uiText(e, "Ck_Add_Gold", panel, {410, 110}, {300, 80}, "", 48, TextAlignment::MiddleLeft);

    // The bar runs from -450 to 318: the draw's whole range. Its fill grows from the left.
    const float barLength = Draw_card_Manger::kBarLength;
    uiImage(e, "Bar", panel, {Draw_card_Manger::kDrawMin + barLength / 2, kBarY}, {barLength + 16, 52}, "ui/bar/frame");
    Image& fill = uiImage(e, "progress", panel, {Draw_card_Manger::kDrawMin, kBarY},
                          {barLength / (100 * Draw_card_Manger::kBarScalePerPercent), 36}, "ui/bar/fill");
    RectTransform::of(fill.object()).pivot = {0, 0.5f};
    fill.object().transform().setLocalScale({0, 1, 1});
    Text& percentage = uiText(e, "Text_percentage", panel, {440, kBarY}, {160, 70}, "", 48);
    for (Text* t : {&score, &goldText, &wonGold, &percentage}) t->color = kPanelInk;
    label(e, "Bar_Label", panel, {-120, kBarY + 58}, "抽卡进度");  // over the bar, clear of the badge
    Text& hint = uiText(e, "Bar_Hint", panel, {-66, kBarY - 58}, {768, 44}, "指针停在进度里，就能得到一张新卡牌", 30);
    hint.color = kPanelInk;
    Image& pointer = uiImage(e, "Pointer", panel, {Draw_card_Manger::kRestartX, kBarY}, kPointerSize, "ui/bar/fill");
    pointer.color = Color{1, 0.86f, 0.35f, 1};
    pointer.object().transform().setLocalScale(Draw_card_Manger::kPointerRest);

    // Restart, revive, back to the hub; the cover closes the revive once none is left.
    Button& restart = uiLabelButton(e, "Restart", panel, {-330, kButtonsY}, kButtonSize, "重新开始");
    Button& revive = uiLabelButton(e, "Ad_Contiune", panel, {0, kButtonsY}, kButtonSize, "看广告复活", 38);
    Image& cover = uiImage(e, "ADEnd", panel, {0, kButtonsY}, kButtonSize, "ui/panel", true);
    cover.color = Color{0.1f, 0.1f, 0.1f, 0.8f};
    cover.object().setActive(false);
    Button& hub = uiLabelButton(e, "Exit", panel, {330, kButtonsY}, kButtonSize, "返回");
    addKeyShortcut(restart, {Key::Enter, Key::J});
    addKeyShortcut(revive, {Key::R});
    addKeyShortcut(hub, {Key::Backspace, Key::K});

    draw.Pointer = &pointer.object();
    draw.progress = &fill.object();
    draw.Text_percentage = &percentage;
    draw.Score = &score;
    draw.gold_text = &goldText;
    draw.Qua_image = &badge;
    draw.Card_quality = &quality;
    draw.Repeat_Panel = &repeat.object();
    draw.Repeat_text = &repeatText;
    draw.Ck_Add_Gold = &wonGold;
    draw.Card = &cardBack;
    draw.Card_name = &cardName;
    draw.ZZ_Card = &holder;
    draw.cardMaterial = std::make_shared<Material>();
    draw.Restart = &restart;
    draw.Ad_Contiune = &revive;
    draw.Exit = &hub;
    draw.ADEnd = &cover.object();

    run.End_Panel = &panel;
    run.ZZcard = &picture;
    run.sprite = artSprite("card/back");
    run.NewMax = &newBest.object();
    return draw;
}

}  // namespace ladderfall
