// A practice run's start cards belong to that run alone: the next run started from the hub's
// start panel deals the start cards chosen in the hub.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/hub/start_panel.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

// The kinds in the hand, in hand order with duplicates kept. Without a card manager the result is
// empty, and empty slots or objects without a Card are skipped.
std::vector<Card_Ctrl> handKinds() {
    std::vector<Card_Ctrl> kinds;
    if (!Card_Manger::Instance) return kinds;
    for (const auto& card : Card_Manger::Instance->Cards)
        if (card && card->get<Card>()) kinds.push_back(card->get<Card>()->card_Catrl);
    return kinds;
}

TEST(PracticeStart, TheHubsStartPanelDealsTheSavedStartCardsAfterAPracticeRun) {
    // One real card and two Noon, so the hub's choice differs from the practice hand in both kinds
    // and number.
    Hub hub([](Save& save) { save.Save_Data_Init_card({Card_Ctrl::Add_Heath_Card, Card_Ctrl::Noon, Card_Ctrl::Noon}); });

    // The request comes before the load because the run scene takes its start cards from it.
    requestDirectRunStart({std::nullopt, std::array<Card_Ctrl, 3>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect}});
    hub.e.loadScene(kMainRunScene);
    hub.h.seconds(2);
    // Proves that the practice cards were really dealt; otherwise the last check would say nothing
    // about them being left over.
    ASSERT_EQ(handKinds(), (std::vector<Card_Ctrl>{Card_Ctrl::Att_Card, Card_Ctrl::Att_Card, Card_Ctrl::Protect}));

    hub.e.loadScene(kHubScene);
    hub.h.seconds(1);
    hub.walkTo("开始游戏");
    hub.h.press(engine::Key::Enter);
    ASSERT_TRUE(hub.shown("Start_Panel"));
    hub.object("Start_Panel").get<Start_Panel>()->Start_Game->press();
    hub.h.seconds(2.5);
    ASSERT_EQ(hub.e.sceneIndex(), kMainRunScene);
    // Noon deals no card, so a single card is expected. Leftover practice cards would show up here
    // as extra or different kinds.
    EXPECT_EQ(handKinds(), std::vector<Card_Ctrl>{Card_Ctrl::Add_Heath_Card});
}

}  // namespace
}  // namespace ladderfall
