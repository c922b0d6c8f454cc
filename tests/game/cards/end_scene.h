#pragma once
// A main run at its end: the stores, the clocks, the tally, the hero, the end layer with
// the real end panel on it, and the run state. Scenes 0 and 1 are registered empty, so the
// panel's buttons can leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/services/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cards/draw_card_manger.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"
#include "game/scenes/end_panel.h"

namespace ladderfall::end_test {

struct EndScene {
    engine::Harness h;
    engine::Engine& e = h.engine();
    Save* save = nullptr;
    Scane_Mess* mess = nullptr;
    Total* total = nullptr;
    Player* hero = nullptr;
    Game_Manger* run = nullptr;
    engine::SceneObject* endLayer = nullptr;
    Draw_card_Manger* draw = nullptr;

    /// `bestScore` is stored before the record loads it; 0 leaves the fresh installation's.
    explicit EndScene(int bestScore = 1) {
        Draw_card_Manger::DoPro = false;
        e.registerScene(0, "Hub", [](engine::Engine&) {});
        e.registerScene(1, "Main", [](engine::Engine&) {});
        e.build([&] {
            save = &e.create("Save").add<Save>();
            mess = &e.create("Scane_Mess").add<Scane_Mess>();
            e.create("Time_manger").add<Time_manger>();
            total = &e.create("Total").add<Total>();
            engine::SceneObject& heroObject = e.create("Player");
            hero = &heroObject.add<Player>();
            engine::SceneObject& canvas = e.create("Canvas");
            canvas.add<engine::Canvas>();
            engine::SceneObject& hand = e.create("Show_Card_UI", &canvas);
            endLayer = &e.create("End_UI", &canvas);
            endLayer->setActive(false);
            auto& views = e.create("UI_View_Cotrl").add<UI_View_Cotrl>();
            views.Show_Card_UI = &hand;
            views.End_UI = endLayer;
            run = &e.create("Game_Manger").add<Game_Manger>();
            run->Player = &heroObject;
            draw = &buildEndPanel(e, *endLayer, *run);
        });
        if (bestScore > 0) save->Save_Data_Max(bestScore);
        h.frames(1);
    }

    ~EndScene() {
        // A step the engine had to contain is a fault even when the checks pass.
        for (const auto& line : h.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    /// The run reached `floor` with `kills` and `cards`.
    void tally(int floor, int kills, int cards = 0) {
        run->Now_Level = floor;
        total->Emeny_num = kills;
        total->Card_num = cards;
    }
    /// The hero falls with the draw r and the integer draws queued; the panel slides in and draws.
    void die(float r, std::initializer_list<int> draws = {}) {
        e.random().queueFloat(r);
        for (int d : draws) e.random().queueInt(d);
        run->End_Game();
        h.seconds(1.05);
    }
    /// Long enough for the pointer to sweep, wrap, glide and the card to turn.
    void reveal() { h.seconds(6); }

    std::vector<Cards_Type> collection() const { return save->load(); }
    bool owns(Card_Ctrl kind) const {
        const auto cards = collection();
        return std::any_of(cards.begin(), cards.end(), [kind](const Cards_Type& c) { return c.card_type == kind; });
    }
    int entries(Card_Ctrl kind) const {
        const auto cards = collection();
        return static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [kind](const Cards_Type& c) { return c.card_type == kind; }));
    }
    /// Gives the player a card kind before the run ends.
    void own(Card_Ctrl kind) {
        auto cards = save->load();
        cards.push_back({kind, false});
        save->Save_Data(cards);
        mess->card_type_list = cards;
    }
    engine::Text& text(const std::string& name) const { return *e.find(name)->get<engine::Text>(); }
    engine::SceneObject& object(const std::string& name) const { return *e.find(name); }
};

}  // namespace ladderfall::end_test
