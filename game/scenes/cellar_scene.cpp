/*
 * Builds the cellar on top of the shared arena: buildArenaScene gets a callback that adds the
 * devil bar to the arena's canvas and an end panel on a canvas of its own. Each helper creates its
 * widgets and hands pointers to them to the component that drives them. Once the arena is built,
 * the returned run manager is marked as a cellar run.
 */
#include "game/scenes/cellar_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/run/devil_pross.h"
#include "game/run/dixiashi_end.h"
#include "game/run/game_manger.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/time_trial_scene.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// The end panel draws over the whole interface, the hand included.
constexpr int kEndCanvasOrder = 12;
// The bar's fill: 48 px at scale 1, so a run worth a devil token (175) spans the frame.
constexpr float kFillWidth = 48;
// The fill covers this width at a horizontal scale of about 11.73 (563 / 48).
constexpr float kFrameWidth = 563;

/// The devil progress bar under the clock.
void buildDevilBar(Engine& e, SceneObject& canvas) {
    SceneObject& holder = uiObject(e, "Devil_Pross", canvas, {0, 370}, {kFrameWidth, 60});
    auto& progress = holder.add<Devil_Pross>();
    uiImage(e, "devil_icon", holder, {-kFrameWidth / 2 - 40, 0}, {56, 56}, "ui/devil_token");
    uiImage(e, "pross_frame", holder, {0, 0}, {kFrameWidth, 26}, "ui/bar/frame");
    // This pivot object sits on the frame's left edge and the fill is offset by half its own
    // width, so scaling the pivot stretches the fill to the right only. At scale 2 it covers the
    // first 96 px of the frame. Centring the fill on the pivot would make it grow both ways.
    SceneObject& bar = uiObject(e, "pross", holder, {-kFrameWidth / 2, 0}, {1, 1});
    // Zero horizontal scale is an empty bar.
    bar.transform().setLocalScale({0, 1, 1});
    Image& fill = uiImage(e, "pross_fill", bar, {kFillWidth / 2, 0}, {kFillWidth, 18}, "ui/bar/fill");
    fill.color = Color{0.48f, 0.25f, 0.64f, 1};
    progress.pross = &bar;
}

void buildEndPanel(Engine& e) {
    SceneObject& canvas = e.create("End_Canvas");
    canvas.add<Canvas>().sortingOrder = kEndCanvasOrder;
    SceneObject& panel = uiObject(e, "DixiaShi_End", canvas, {0, 0}, {1, 1});
    panel.transform().setLocalScale({0, 0, 1});  // grows in when the hero falls
    // Spans the whole 1920 × 1080 screen and catches the pointer, so nothing beneath can be
    // touched once the panel has grown in.
    Image& cover = uiImage(e, "cover", panel, {0, 0}, {1920, 1080}, "ui/panel", true);
    cover.color = Color{0.05f, 0.02f, 0.08f, 0.72f};
    SceneObject& back = uiImage(e, "back", panel, {0, 0}, {900, 640}, "ui/panel", true).object();
    uiText(e, "title", back, {0, 230}, {800, 90}, "地下室挑战结束", 60).color = kPanelInk;
    uiText(e, "reward_label", back, {0, 130}, {800, 60}, "获得奖励", 42).color = kPanelInk;

    auto& end = panel.add<DixiaShi_End>();
    // Index 0 is the coin and 1 the devil token; the reward picture starts out as the coin.
    end.sprites = {artSprite("ui/coin"), artSprite("ui/devil_token")};
    Image& picture = uiImage(e, "Jiangli_Image", back, {-90, 20}, {120, 120}, "ui/coin");
    end.Jiangli_Image = &picture;
    Text& amount = uiText(e, "Jiangli_text", back, {90, 20}, {240, 100}, "X 0", 60, TextAlignment::MiddleLeft);
    amount.color = kPanelInk;
    end.Jiangli_text = &amount;

    Button& advert = uiLabelButton(e, "Ad_Do", back, {-190, -200}, {340, 110}, "看广告复活", 40);
    end.Ad_Do = &advert;
    // A strip across the revive button, 10 units wider than it on either side. As the button's
    // child it follows it, and it starts hidden.
    Image& spent = uiImage(e, "henggang", advert.object(), {0, 0}, {360, 16}, "ui/bar/fill");
    spent.color = Color{0.62f, 0.16f, 0.23f, 1};
    spent.object().setActive(false);
    end.henggang = &spent.object();
    end.Exit_button = &uiLabelButton(e, "Exit_button", back, {190, -200}, {340, 110}, "返回城堡", 40);
}

}  // namespace

void buildCellarScene(Engine& e) {
    Game_Manger& run = buildArenaScene(e, "backdrop/cellar", [](Engine& engine, Text& /*clock*/) {
        // An object named "Canvas" must exist by the time this callback runs, since the bar is
        // attached to it.
        buildDevilBar(engine, *engine.find("Canvas"));
        buildEndPanel(engine);
    });
    run.Is_DiXiaShi = true;  // the start cards in hand, kills fill the devil bar, the fall ends below
}

}  // namespace ladderfall
