#include "game/scenes/title_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/title_screen.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using namespace engine;

void buildTitleScene(Engine& e) {
    // The cross-scene record and the store start here as they would in the hub, so a run
    // started from the title carries the player's collection, gold and start cards.
    e.create("Scane_Mess").add<Scane_Mess>();
    e.create("Save").add<Save>();

    SceneObject& camera = e.create("Main Camera");
    camera.transform().setLocalPosition({0, 0, -10});
    camera.add<Camera>().orthographicSize = 6;
    SceneObject& hall = e.create("Backdrop");
    auto& backdrop = hall.add<SpriteRenderer>();
    backdrop.sprite = artSprite("backdrop/hall");
    backdrop.sortingOrder = draw_order::kBackdrop;
    SceneObject& knight = e.create("Knight");
    knight.transform().setLocalPosition({0, -1.2f, 0});
    knight.transform().setLocalScale({3, 3, 1});
    auto& hero = knight.add<SpriteRenderer>();
    hero.sprite = artSprite("knight/idle/0");
    hero.sortingOrder = draw_order::kActor;

    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    // The banner hides the wall behind it, so the name reads on its cloth alone.
    uiImage(e, "Banner", canvas, {0, 300}, {1100, 260}, "ui/banner");
    uiText(e, "Title", canvas, {0, 300}, {1000, 220}, "Ladderfall", 150);
    Button& start = uiButton(e, "Start_Game", canvas, {0, -380}, {420, 150}, "ui/button/plain");
    uiText(e, "Start_Game_Text", start.object(), {0, 0}, {400, 130}, "开始游戏", 64);
    addKeyShortcut(start, {Key::Enter, Key::Space, Key::J});
    e.create("TitleScreen").add<TitleScreen>().Start_Game = &start;
}

}  // namespace ladderfall
