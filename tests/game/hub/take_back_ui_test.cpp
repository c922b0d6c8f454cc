// The hub's fold button: the corner buttons slide into the marker and hide, come back to
// their places, and the choice outlives the scene.

#include <gtest/gtest.h>

#include "engine/services/prefs.h"
#include "game/hub/take_back_ui.h"
#include "tests/game/hub/hub_scene.h"

namespace ladderfall {
namespace {

using hub_test::Hub;

TEST(TakeBackUI, FoldingHidesTheCornerButtonsAndUnfoldingPutsThemBack) {
    Hub hub;
    TakeBackUI& fold = *hub.object("TakeBackUI").get<TakeBackUI>();
    fold.TakeBackUICz();
    hub.h.seconds(0.35);
    EXPECT_EQ(hub.e.prefs().getInt("shouhui"), 1);
    for (const auto& ui : fold.uis) EXPECT_FALSE(ui->activeSelf()) << ui->name();
    EXPECT_FALSE(fold.posUI->activeSelf());
    EXPECT_NEAR(fold.transform().localPosition().x, 0, 1e-3f);
    fold.TakeBackUICz();
    hub.h.seconds(0.35);
    EXPECT_EQ(hub.e.prefs().getInt("shouhui"), 0);
    struct Place {
        const char* name;
        float x;
    };
    for (const Place p :
         {Place{"主菜单_Music_button", -47}, Place{"平板适配_Scale_button", -265}, Place{"手柄切换_Joy_button", -157}})
        EXPECT_NEAR(hub.object(p.name).transform().localPosition().x, p.x, 1e-3f) << p.name;
    EXPECT_NEAR(fold.transform().localPosition().x, -376, 1e-3f);
}

TEST(TakeBackUI, AStoredFoldFoldsOnTheFirstFrame) {
    Hub hub([](Save& save) { save.engine().prefs().setInt("shouhui", 1); });
    hub.h.seconds(0.35);
    EXPECT_FALSE(hub.shown("主菜单_Music_button"));
    EXPECT_FALSE(hub.shown("posUI"));
}

}  // namespace
}  // namespace ladderfall
