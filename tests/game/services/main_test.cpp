/*
 * Runs the start-up object on a headless engine against a desktop platform SDK that reports a
 * status code after a delay, and checks what follows from each code. StartUp wires the SDK, the
 * scenes and the object together and loads the first scene. The tests then step the clock up to or
 * past the report and read the outcome from the toasts, the log and the SDK's own flags. Later
 * tests cover the object's end, its survival of a scene load and the adverts it starts.
 */
#include "game/services/main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/headless/harness.h"
#include "engine/services/desktop_platform_sdk.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/services/settings.h"
#include "engine/ui/toasts.h"
#include "game/services/ads.h"
#include "game/services/platform_settings.h"
#include "game/services/start_up.h"

namespace ladderfall {
namespace {

using Strings = std::vector<std::string>;

/// The start-up object on an engine whose platform stand-in reports `status` after 1 s.
struct StartUp {
    engine::Harness h;
    std::shared_ptr<engine::DesktopPlatformSdk> sdk;

    explicit StartUp(int status, std::string user = "桌面玩家") {
        engine::DesktopPlatformSdk::Config config;
        config.status = status;
        config.delaySeconds = 1;
        config.user = std::move(user);
        sdk = std::make_shared<engine::DesktopPlatformSdk>(h.engine(), config);
        h.engine().setPlatformSdk(sdk);
        // Both scenes are empty, so whatever a test sees comes from the start-up object and not
        // from scene content.
        h.engine().registerScene(0, "Hub", [](engine::Engine&) {});
        h.engine().registerScene(1, "Run", [](engine::Engine&) {});
        addStartUpObject(h.engine());
        h.load(0);
    }
    Strings toasts() { return h.engine().toasts().shown(); }
};

struct StatusCase {
    int code;
    // Empty for a code that shows the player nothing, such as 2005.
    Strings toasts;
    bool exits;
};

class MainStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(MainStatus, EachCodeIsLoggedAndGetsItsReaction) {
    const StatusCase& c = GetParam();
    StartUp s(c.code);
    // 0.9 s stops just short of the 1 s delay, so no toast may show yet; 0.3 s more brings the
    // clock to 1.2 s, past the report.
    s.h.seconds(0.9);
    EXPECT_TRUE(s.toasts().empty());
    s.h.seconds(0.3);
    EXPECT_EQ(s.toasts(), c.toasts);
    EXPECT_EQ(s.sdk->exitRequested(), c.exits);
    // 2005 is the one code in the table that finishes the activity and looks for a launch object,
    // so these expectations come from the code itself.
    EXPECT_EQ(s.sdk->activityFinished(), c.code == 2005);
    EXPECT_EQ(s.h.logged("launchobject 不为空"), c.code == 2005);
    EXPECT_FALSE(s.h.logged("launchobject 为空"));
    // Counts lines that begin with this code. The comma after the number keeps 100 from matching a
    // line for 1001.
    std::size_t reports = 0;
    for (const auto& line : s.h.log())
        if (line.rfind("code = " + std::to_string(c.code) + ",msg = ", 0) == 0) ++reports;
    EXPECT_EQ(reports, 1u);
}

INSTANTIATE_TEST_SUITE_P(Codes, MainStatus,
                         ::testing::Values(StatusCase{100, {"桌面玩家"}, false},
                                           StatusCase{1001, {"青少年模式已关闭"}, false},
                                           StatusCase{1002, {"青少年模式已开启"}, false},
                                           StatusCase{1003, {"游戏未设置找回密码联系方式"}, false},
                                           StatusCase{2005, {}, true}, StatusCase{1004, {}, false},
                                           StatusCase{0, {}, false}),
                         [](const auto& p) { return "Code" + std::to_string(p.param.code); });

// The toast for 100 is the user's name, so an empty name leaves nothing to show although the
// report is still logged.
TEST(Main, SignedInWithoutAUserShowsNoToast) {
    StartUp s(100, "");
    s.h.seconds(2);
    EXPECT_TRUE(s.h.logged("code = 100,msg = "));
    EXPECT_TRUE(s.toasts().empty());
}

TEST(Main, AccountSwitchWithoutALaunchActivityFinishesTheActivityAndPlaysOn) {
    StartUp s(2005);
    s.h.frames(1);
    ASSERT_TRUE(s.sdk->closeLaunchActivity());  // someone closed it before the report
    s.h.seconds(2);
    EXPECT_TRUE(s.h.logged("launchobject 为空"));
    EXPECT_FALSE(s.h.logged("launchobject 不为空"));
    EXPECT_TRUE(s.sdk->activityFinished());
    // Without a launch activity 2005 asks for no exit, unlike the 2005 case in the table, where
    // one is still open.
    EXPECT_FALSE(s.sdk->exitRequested());
    EXPECT_TRUE(s.toasts().empty());
}

TEST(Main, TheBackKeyQuitsAtOnceOnAnyScreen) {
    for (const int scene : {0, 1}) {
        StartUp s(1001);
        s.h.load(scene);
        s.h.frames(5);
        // 1001 asks for no exit by itself, so the exit seen after the key press is the key's
        // doing.
        EXPECT_FALSE(s.sdk->exitRequested());
        s.h.press(engine::Key::Escape);
        EXPECT_TRUE(s.sdk->exitRequested()) << scene;
        EXPECT_TRUE(s.sdk->activityFinished());
        EXPECT_FALSE(s.sdk->closeLaunchActivity()) << "the launch activity was closed on the way out";
    }
}

TEST(Main, StartsTheModuleWithTheSettingsAndDebugMode) {
    StartUp s(1002);
    s.h.frames(1);
    EXPECT_TRUE(s.sdk->debugMode());
    // Parameters of the wrong form are the module's to refuse: its report is only logged.
    engine::Settings settings;
    settings.define({kPlatformGameIdSetting, std::string("1234"), "", false, {}});
    // Declared after settings, so that the engine, which is given a plain pointer to them, is
    // destroyed first. The id 1234 is one digit short.
    StartUp bad(1002);
    bad.h.engine().setSettings(&settings);
    bad.h.seconds(2);
    EXPECT_TRUE(bad.h.logged("code = 9001,msg = start parameters: the game id must be 5 decimal digits"));
    EXPECT_TRUE(bad.toasts().empty());
}

TEST(Main, GoingAwayReleasesTheModuleAndSaysSo) {
    StartUp s(1002);
    s.h.frames(2);
    // Destroyed two frames in, before the 1 s report; the 2 s that follow pass the moment at which
    // 1002 would have been logged.
    s.h.engine().destroy(*s.h.engine().find(kStartUpObject));
    s.h.seconds(2);
    EXPECT_TRUE(s.sdk->released());
    EXPECT_TRUE(s.h.logged("destroy : 游戏对象被销毁了"));
    EXPECT_FALSE(s.h.logged("code = 1002"));
    EXPECT_TRUE(s.toasts().empty());
}

TEST(Main, TheStartUpObjectStaysAcrossSceneLoads) {
    StartUp s(1002);
    s.h.engine().loadScene(1);
    s.h.seconds(2);
    EXPECT_NE(s.h.engine().find(kStartUpObject), nullptr);
    EXPECT_EQ(s.toasts(), Strings{"青少年模式已开启"});
}

TEST(StartUpObject, ADStartsTheAdvertsAndAdsShowAsksTheActivityForTheRedPacket) {
    StartUp s(1002);
    auto video = std::make_shared<engine::DesktopRewardedVideo>(s.h.engine());
    s.h.engine().setRewardedVideo(video);
    EXPECT_FALSE(video->started());
    s.h.frames(2);
    EXPECT_TRUE(video->started());
    // Starting the adverts alone asks the activity for nothing; the call appears after Ads_Show.
    EXPECT_TRUE(s.sdk->activityCalls().empty());
    s.h.engine().find(kStartUpObject)->get<Ads>()->Ads_Show();
    EXPECT_EQ(s.sdk->activityCalls(), Strings{"ShowRedPacket"});
}

}  // namespace
}  // namespace ladderfall
