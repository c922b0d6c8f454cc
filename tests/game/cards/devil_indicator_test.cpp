// The run's devil indicator: a used curse shows "Devil - " and the curses used before it.
#include <gtest/gtest.h>

#include "../set_floor_scene.h"
#include "engine/ui/text.h"
#include "game/cards/buff_ui_ctrl.h"
#include "game/cards/card_effects.h"

namespace ladderfall {
namespace {

TEST(DevilIndicator, EachCurseShowsTheCountBeforeIt) {
    set_floor_test::SetFloorScene s(2);
    const engine::Ref<engine::SceneObject> mark = Buff_UI_Ctrl::Instace->Deviling;
    EXPECT_FALSE(mark->activeSelf());
    for (int used = 0; used < 3; ++used) {
        Card_Effect(s.e(), Card_Ctrl::devil);
        EXPECT_TRUE(mark->activeSelf());
        EXPECT_EQ(mark->child(0)->get<engine::Text>()->text, "Devil - " + std::to_string(used));
        EXPECT_EQ(s.run().Deving_num, used + 1);
        EXPECT_TRUE(s.run().Deviing);
    }
}

}  // namespace
}  // namespace ladderfall
