#pragma once
// A small run scene for the hand: a canvas with the hand manager, its toggle button and
// discard bin, the run camera, the clocks, the tally and the save store, and the two
// templates the hand builds from (a card with its drag handler, a new-card popup).

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/button_extension.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/cards/drag_ui.h"
#include "game/cards/go_card_pack.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall::hand_test {

using engine::SceneObject;

struct HandScene {
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Save& save = e.create("Save").add<Save>();
    Time_manger& clocks = e.create("Time").add<Time_manger>();
    Total& total = e.create("Total").add<Total>();
    engine::Camera& camera = e.create("Camera").add<engine::Camera>();
    // The cross-scene record comes from the hub, so it starts before the hand does.
    Scane_Mess& mess = e.create("Mess").add<Scane_Mess>();
    SceneObject& canvas = e.create("Canvas");
    SceneObject& handObject = e.create("Hand", &canvas);
    Card_Manger& hand = handObject.add<Card_Manger>();
    SceneObject& toggle = e.create("Toggle", &canvas);
    engine::Image& glow = e.create("Glow", &toggle).add<engine::Image>();

    /// Builds the scene; `beforeFirstFrame` runs before the hand's first frame (start cards, modes).
    explicit HandScene(const std::function<void(HandScene&)>& beforeFirstFrame = {}) {
        canvas.add<engine::Canvas>();
        engine::RectTransform::of(handObject);
        toggle.add<engine::Image>();
        hand.Card_rool_out = &toggle.add<engine::Button>();
        glow.color.a = 0;
        hand.camera = &camera;
        hand.Card_Perfet = "Card";
        hand.New_Card = "NewCard";
        e.addTemplate("Card", [](SceneObject& root) {
            engine::RectTransform::of(root);
            root.add<engine::Image>();
            root.add<engine::Button>();
            root.add<ButtonExtension>();
            root.add<DragUI>();
            Card& card = root.add<Card>();
            card.Card_Image = &root.engine().create("Face", &root).add<engine::Image>();
            root.engine().create("DragGlow", &root);  // the second child lights while the card may be dragged
            card.Tile_text = &root.engine().create("Tile", &root).add<engine::Text>();
        });
        e.addTemplate("NewCard", [](SceneObject& root) {
            engine::RectTransform::of(root);
            Go_CardPack& pack = root.add<Go_CardPack>();
            pack.Card_Image = &root.add<engine::Image>();
            pack.Back_Image = &root.engine().create("Back", &root).add<engine::Image>();
            pack.Delet_Button = &root.engine().create("Throw", &root).add<engine::Button>();
            pack.Mess_Panel = &root.engine().create("Mess", &root);
        });
        if (beforeFirstFrame) beforeFirstFrame(*this);
        harness.frames(1);
    }

    // A step the engine had to contain is a fault even when the test's own checks pass.
    ~HandScene() {
        for (const std::string& line : harness.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    void seconds(double s) { harness.seconds(s); }

    Card& card(std::size_t i) const { return *hand.Cards.at(i)->get<Card>(); }
    engine::Vec3 localPos(std::size_t i) const { return hand.Cards.at(i)->transform().localPosition(); }
    float angle(std::size_t i) const { return hand.Cards.at(i)->transform().localEulerAngles().z; }
    bool dragOn(std::size_t i) const { return hand.Cards.at(i)->get<DragUI>()->enabled(); }

    /// Deals cards straight into the hand and lets it settle rolled in.
    void deal(std::initializer_list<Card_Ctrl> kinds) {
        for (Card_Ctrl k : kinds) hand.Add_Card(k, false);
        seconds(1);
    }
    /// Counts the live popups.
    std::size_t popups() const { return harness.components<Go_CardPack>().size(); }
};

}  // namespace ladderfall::hand_test
