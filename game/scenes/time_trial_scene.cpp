#include "game/scenes/time_trial_scene.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/player/pool_manger.h"
#include "game/run/camera_ctrl.h"
#include "game/run/end_total.h"
#include "game/run/game_manger.h"
#include "game/run/model_craet_map.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/timer.h"
#include "game/run/total.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/layers.h"
#include "game/scenes/main_run_scene.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"
#include "game/scenes/zoom_button.h"

namespace ladderfall {

namespace {
using namespace engine;

// The pit is the size of the floors' room: x in (-5.2, 5.2), y in (-2.8, 2.1).
constexpr float kLeft = -5.2f, kRight = 5.2f, kBottom = -2.8f, kTop = 2.1f;
// The summary draws over the whole interface, the hand included.
constexpr int kSummaryCanvasOrder = 12;

void wall(Engine& e, SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    SceneObject& w = e.create(name, &parent);
    w.setTag("Wall");
    w.setLayer(layers::kWall);
    w.transform().setLocalPosition(centre);
    w.add<BoxCollider>(size);
}

/// The pit, its walls and the spawn slots along its edges: the hero starts in the middle,
/// two units or more from any of them.
SceneObject& buildPit(Engine& e, const char* backdrop) {
    SceneObject& pit = e.create("Arena");
    auto& back = pit.add<SpriteRenderer>();
    back.sprite = artSprite(backdrop);
    back.sortingOrder = draw_order::kBackdrop;
    SceneObject& walls = e.create("xianzhi1", &pit);
    wall(e, walls, "left", {kLeft - 0.5f, -0.35f}, {1, 7});
    wall(e, walls, "right", {kRight + 0.5f, -0.35f}, {1, 7});
    wall(e, walls, "top", {0, kTop + 0.95f}, {12.4f, 1});
    wall(e, walls, "bottom", {0, kBottom - 0.95f}, {12.4f, 1});

    SceneObject& slots = e.create("Posfu");
    const std::array<Vec2, 10> places{{{-4.4f, 1.6f},
                                       {-1.6f, 1.7f},
                                       {1.6f, 1.7f},
                                       {4.4f, 1.6f},
                                       {-4.6f, -0.6f},
                                       {4.6f, -0.6f},
                                       {-4.2f, -2.3f},
                                       {-1.4f, -2.4f},
                                       {1.4f, -2.4f},
                                       {4.2f, -2.3f}}};
    for (std::size_t i = 0; i < places.size(); ++i)
        e.create("Pos" + std::to_string(i), &slots).transform().setLocalPosition(places[i]);
    return slots;
}

/// The clock at the top of the screen and the card bar under it.
Timer& buildClock(Engine& e, SceneObject& canvas) {
    SceneObject& clock = uiObject(e, "Timer", canvas, {0, 470}, {520, 110});
    clock.add<Clock>(ClockGroupId::Hero);  // a freeze stops the enemies, not the time held out
    auto& timer = clock.add<Timer>();
    Text& shown = uiText(e, "text_timeSpend", clock, {0, 10}, {520, 90}, Timer::clockText(0), 64);
    timer.text_timeSpend = &shown;
    // The bar grows from its left end: a 100-point fill stretched to 5.55 spans the frame.
    uiImage(e, "jindu_frame", clock, {0, -52}, {563, 26}, "ui/bar/frame");
    SceneObject& bar = uiObject(e, "jindu", clock, {-277.5f, -52}, {1, 1});
    bar.transform().setLocalScale({0, 1, 1});
    Image& fill = uiImage(e, "jindu_fill", bar, {50, 0}, {100, 18}, "ui/bar/fill");
    fill.color = Color{0.96f, 0.75f, 0.26f, 1};
    timer.jindu = &bar;
    return timer;
}

Text& summaryLine(Engine& e, SceneObject& parent, const char* name, const char* label, float y) {
    uiText(e, std::string(name) + "_label", parent, {-200, y}, {340, 70}, label, 44, TextAlignment::MiddleRight).color =
        kPanelInk;
    Text& value = uiText(e, name, parent, {200, y}, {340, 70}, "0", 48, TextAlignment::MiddleLeft);
    value.color = kPanelInk;
    return value;
}

End_Total& buildSummary(Engine& e, Text& clock) {
    SceneObject& canvas = e.create("End_Canvas");
    canvas.add<Canvas>().sortingOrder = kSummaryCanvasOrder;
    SceneObject& panel = uiObject(e, "End_Total", canvas, {0, 0}, {1, 1});
    panel.transform().setLocalScale({0, 0, 1});  // grows in when the hero falls
    Image& cover = uiImage(e, "cover", panel, {0, 0}, {1920, 1080}, "ui/panel", true);
    cover.color = Color{0.04f, 0.03f, 0.07f, 0.7f};
    SceneObject& back = uiImage(e, "back", panel, {0, 0}, {900, 700}, "ui/panel", true).object();
    uiText(e, "title", back, {0, 280}, {800, 90}, "挑战结束", 64).color = kPanelInk;
    auto& end = panel.add<End_Total>();
    end.total_time = &summaryLine(e, back, "total_time", "坚持时间", 170);
    end.total_enemny_num = &summaryLine(e, back, "total_enemny_num", "击杀数量", 90);
    end.Score = &summaryLine(e, back, "Score", "得分", 10);
    end.Get_Gold = &summaryLine(e, back, "Get_Gold", "获得金币", -70);
    Button& advert = uiLabelButton(e, "Ad_Do", back, {-190, -230}, {340, 110}, "金币翻倍", 40);
    uiImage(e, "ad_icon", advert.object(), {-130, 0}, {50, 50}, "ui/coin");
    end.Ad_Do = &advert;
    Image& spent = uiImage(e, "henggang", advert.object(), {0, 0}, {360, 16}, "ui/bar/fill");
    spent.color = Color{0.62f, 0.16f, 0.23f, 1};
    spent.object().setActive(false);
    end.henggang = &spent.object();
    Button& exit = uiLabelButton(e, "Exit_button", back, {190, -230}, {340, 110}, "返回城堡", 40);
    addKeyShortcut(exit, {Key::Enter});
    end.Exit_button = &exit;
    end.time = &clock;
    return end;
}

}  // namespace

Game_Manger& buildArenaScene(Engine& e, const char* backdrop, const std::function<void(Engine&, Text&)>& endPanel) {
    registerMainRunTemplates(e);
    // The cross-scene record comes with every scene that can be entered directly.
    e.create("Scane_Mess").add<Scane_Mess>();
    e.create("Save").add<Save>();
    e.create("Music_Ctrl").add<Music_Ctrl>().audioSource = sfx::kRunMusic;

    SceneObject& camera = e.create("Main Camera");
    camera.transform().setLocalPosition({0, 0, -10});
    camera.add<Camera>().orthographicSize = 6;
    auto& cameraCtrl = camera.add<Camera_Ctrl>();

    // The arena's kinds and their death effects, with the hero's shots; a pool grows when
    // the crowd outnumbers it.
    auto& pools = e.create("PoolManger").add<PoolManger>();
    pools.playerProjectilePools = {Pool{kArrowTemplate, 12, {}, {}}, Pool{kDecoyTemplate, 1, {}, {}},
                                   Pool{kSawSparkTemplate, 1, {}, {}}};
    for (const char* kind : kTimeTrialKinds) {
        pools.playerProjectilePools.push_back(Pool{kind, 4, {}, {}});
        pools.playerProjectilePools.push_back(Pool{deathEffectOf(kind), 1, {}, {}});
    }

    e.create("Time_manger").add<Time_manger>();
    e.create("Total").add<Total>();

    SceneObject& slots = buildPit(e, backdrop);
    buildEnemyPointGroups(e);
    buildDamageCanvas(e);
    RunHero hero = buildRunHero(e);
    buildRunInterface(e, hero, *camera.get<Camera>());
    buildZoomButton(e, *e.find("Corner_Buttons"), cameraCtrl);

    // No floors here: the floor display gives its corner to the clock.
    if (View_manger* view = e.find("View_manger")->get<View_manger>()) {
        if (view->All_Views.size() > 4) view->All_Views[4] = {};
        if (view->Levle_Ui) view->Levle_Ui->setActive(false);
    }
    SceneObject& canvas = *e.find("Canvas");
    Timer& timer = buildClock(e, canvas);
    endPanel(e, *timer.text_timeSpend);

    auto& run = e.create("Game_Manger").add<Game_Manger>();
    run.Is_Model1 = true;  // few drops, and the fall ends in the mode's own panel
    run.Player = hero.object;
    run.Player_scritp = hero.player;
    run.Player_TimeLine = hero.object->get<Clock>();
    run.joystick = e.find("Joy") ? e.find("Joy")->get<Joystick>() : nullptr;
    run.Fix_joy = e.find("Fix_Joy") ? e.find("Fix_Joy")->get<Joystick>() : nullptr;
    run.Speed = 3.2f;  // the climb's pace, so the hero feels the same here
    run.Add_Speed = 8;
    run.Low_Speed = 1.6f;
    run.Low_add_Speed = 4;
    run.xianzhi1 = e.find("xianzhi1");

    auto& spawner = e.create("Model_Craet_Map").add<Model_Craet_Map>();
    spawner.Posfu = &slots;
    spawner.Emenys.assign(kTimeTrialKinds.begin(), kTimeTrialKinds.end());
    return run;
}

void buildTimeTrialScene(Engine& e) {
    Game_Manger& run =
        buildArenaScene(e, "backdrop/time_trial", [](Engine& engine, Text& clock) { buildSummary(engine, clock); });
    run.Is_DiXiaShi = false;  // an empty hand to start, and the fall ends in the summary
}

}  // namespace ladderfall
