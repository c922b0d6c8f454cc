#include "game/scenes/tutorial_scene.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/enemies/normal_enemy.h"
#include "game/hub/teach.h"
#include "game/hub/teaching_take.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/main_run_scene.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// Over the run's interface and its panels, so the blocker takes every tap while it is up.
constexpr int kTeachingCanvasOrder = 20;
// The first goblin is fought with the sword (three blows); the second falls to one attack card.
constexpr int kFirstGoblinHeath = 3;
constexpr int kSecondGoblinHeath = 1;
// The pointers, on the canvas: over the hand's toggle, and over the attack card, the second
// of the two cards in the fan.
constexpr Vec2 kPointerSize{72, 84};
constexpr Vec2 kOverToggle{880, 40};
constexpr Vec2 kOverAttackCard{-252, -200};
// The drag's pointer stands clear of the card the tap raised.
constexpr Vec2 kOverRaisedCard{-252, -110};

SceneObject& goblin(Engine& e, const char* name, Vec3 at, int role, int heath) {
    SceneObject& g = e.instantiate(kGoblinTemplate, at);
    g.setName(name);
    auto& enemy = *g.get<Normal_Enemy>();
    enemy.Is_Main_Ctiy = true;
    enemy.type = role;
    enemy.Heath = heath;
    if (role == 0) g.add<Teach>().Type = 0;
    g.setActive(false);  // the script sends each one out at its step
    return g;
}

Image& pointer(Engine& e, const char* name, SceneObject& canvas, Vec2 at) {
    Image& p = uiImage(e, name, canvas, at, kPointerSize, "ui/pointer");
    p.object().setActive(false);
    return p;
}

}  // namespace

void buildTutorialScene(Engine& e) {
    // The lesson is fought in the run's own room, with the run's hero, hand and interface.
    buildMainRunScene(e);
    // No floors are built here and no ladder rises: the teacher sends out his own goblins.
    if (SceneObject* floors = e.find("Ctrl_Creat")) {
        floors->setActive(false);
        e.destroy(*floors);
    }
    Card_Manger* hand = e.findObjectOfType<Card_Manger>(true);
    if (hand) hand->Is_Teatching = true;
    // A lesson is not a run to park.
    if (auto* view = e.findObjectOfType<View_manger>(true); view && view->Save_Button)
        view->Save_Button->object().setActive(false);
    if (auto* pools = e.findObjectOfType<PoolManger>(true))
        pools->playerProjectilePools.push_back(Pool{deathEffectOf(kGoblinTemplate), 1, {}, {}});

    // The teacher stands by the back wall, out of the fight.
    SceneObject& teacher = e.create("Teaching_NPC");
    teacher.transform().setLocalPosition({-3.8f, 1.1f, 0});
    auto& look = teacher.add<SpriteRenderer>();
    look.sprite = artSprite("tutor/idle/0");
    look.sortingOrder = draw_order::kActor;
    teacher.add<Animator>(loopController("tutor/idle", 1.0f));

    SceneObject& first = goblin(e, "gebulin", {kFirstGoblinX, kFirstGoblinY, 0}, 0, kFirstGoblinHeath);
    SceneObject& second = goblin(e, "Gebulin2l", {kSecondGoblinX, kSecondGoblinY, 0}, 1, kSecondGoblinHeath);

    SceneObject& canvas = e.create("Teaching_Canvas");
    canvas.add<Canvas>().sortingOrder = kTeachingCanvasOrder;
    // The speech panel along the top, between the health and the buttons and above the end
    // panel he talks about: the teacher's face and his line.
    Image& speech = uiImage(e, "Teaching_Panel", canvas, {-70, 450}, {960, 160}, "ui/panel");
    uiImage(e, "Teacher_Face", speech.object(), {-400, 0}, {130, 130}, "tutor/idle/0");
    Text& line = uiText(e, "doTake", speech.object(), {70, 0}, {780, 140}, "", 44, TextAlignment::MiddleLeft);
    line.color = kPanelInk;
    line.bestFit = true;  // the longest lines take two rows, or a smaller size
    line.minSize = 24;
    line.maxSize = 44;

    Image& blocker = uiImage(e, "DontDo", canvas, {0, 0}, {1920, 1080}, "ui/panel", true);
    blocker.color = Color{0, 0, 0, 0};
    blocker.object().setActive(false);

    auto& script = e.create("Teaching_Take").add<Teaching_Take>();
    script.doTake = &line;
    script.gebulin = &first;
    script.Gebulin2l = &second;
    script.Zhizhen = &pointer(e, "Zhizhen", canvas, kOverToggle).object();
    script.ZHizhen2 = &pointer(e, "ZHizhen2", canvas, kOverAttackCard).object();
    script.zz3 = &pointer(e, "zz3", canvas, kOverRaisedCard).object();
    script.zz4 = &pointer(e, "zz4", canvas, kOverToggle).object();
    script.DontDo = &blocker.object();
    if (hand) script.xiangqing = hand->Card_Mess_game;
    if (Game_Manger* run = e.findObjectOfType<Game_Manger>(true)) script.Jiesuan = run->End_Panel;
}

}  // namespace ladderfall
