/*
 * Builds a catalogue panel on the given canvas and a pair of statues in the world. Each builder
 * adds the controlling component first, then stores pointers to the objects it creates in that
 * component's public fields. The two builders share no state and can be called independently.
 */
#include "game/scenes/boss_collection_scene.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosses/boss_tujian_manger.h"
#include "game/bosses/zhan_shi_gui.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using namespace engine;

SceneObject& buildBossTujian(Engine& e, SceneObject& canvas) {
    Image& back = uiImage(e, "BossTujian", canvas, {0, 40}, {1400, 820}, "ui/panel", true);
    SceneObject& root = back.object();
    auto& book = root.add<BossTujianManger>();
    Text& heading = uiText(e, "heading", root, {0, 350}, {900, 80}, "首领图鉴", 60);
    heading.color = kPanelInk;

    // The card that tilts as a page turns: the portrait on the left, the name and lore beside it.
    Image& card = uiImage(e, "ZhuCard", root, {-360, -10}, {480, 600}, "ui/panel");
    card.color = Color{0.75f, 0.7f, 0.85f, 1};
    book.ZhuCard = &card.object();
    // A child of the card, so it tilts along with it, while the texts below hang from the root and
    // stay level.
    book.touXimage = &uiImage(e, "touXimage", card.object(), {0, 20}, {400, 400}, "boss/unknown/portrait");
    // The name and lore stay on the page, clear of the portrait and the frame; a long lore
    // shrinks to fit.
    book.nameText = &uiText(e, "nameText", root, {235, 215}, {650, 80}, "", 56);
    book.nameText->color = kPanelInk;
    // Centred on x 235 and 650 wide, the box begins at -90, which leaves 30 units to the card's
    // right edge at -360 + 240 = -120.
    book.conText = &uiText(e, "conText", root, {235, -40}, {650, 400}, "", 34, TextAlignment::UpperLeft);
    book.conText->color = kPanelInk;
    book.conText->bestFit = true;
    book.conText->minSize = 24;
    book.conText->maxSize = 34;
    // Index 0 is the unknown face, the same art touXimage starts with; the knight is 1 and the
    // clown 2.
    book.toux = {artSprite("boss/unknown/portrait"), artSprite("boss/knight/portrait"),
                 artSprite("boss/clown/portrait")};

    // The label is a child of the button and has its size, so it moves and hides with it.
    auto wordButton = [&](const char* name, Vec2 at, Vec2 size, const char* label) -> Button& {
        Button& b = uiButton(e, name, root, at, size, "ui/button/plain");
        uiText(e, std::string(name) + "_text", b.object(), {0, 0}, size, label, 40).color = kPanelInk;
        return b;
    };
    book.shangYe = &wordButton("shangYe", {-120, -340}, {240, 100}, "上一页");
    book.nextYe = &wordButton("nextYe", {200, -340}, {240, 100}, "下一页");
    book.Close = &wordButton("Close", {600, 350}, {140, 90}, "关闭");
    // Hidden last, with the book's fields already filled in.
    root.setActive(false);
    return root;
}

void buildTrophyStatues(Engine& e, float x, float y) {
    SceneObject& holder = e.create("ZhanShiGui_Statues");
    auto& cabinet = holder.add<ZhanShiGui>();
    auto statue = [&](const char* name, const char* art, float at) -> SceneObject& {
        SceneObject& s = e.create(name, &holder);
        // Local to the holder, which is not moved here. A cabinet at x 4 gets its statues at 2.7
        // and 5.3, half a unit above its foot.
        s.transform().setLocalPosition({at, y + 0.5f, 0});
        auto& r = s.add<SpriteRenderer>();
        r.sprite = artSprite(art);
        // At -10 the statues draw behind the actors, which are at 0.
        r.sortingOrder = draw_order::kLadder;
        return s;
    };
    cabinet.duoluoQS = &statue("duoluoQS", "hub/statue/knight", x - 1.3f);
    cabinet.tiyinXC = &statue("tiyinXC", "hub/statue/clown", x + 1.3f);
}

}  // namespace ladderfall
