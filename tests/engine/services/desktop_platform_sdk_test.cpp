#include "engine/services/desktop_platform_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/toasts.h"

namespace engine {
namespace {

// Parameters of the right form. The faulty cases further down each spoil one part of this set, so
// the problem reported can be traced to that part.
const PlatformSdk::StartParameters kGood{"27351", "2580", "help@ladderfall.example", 1};

struct Report {
    int code;
    std::string message;
    std::thread::id thread;
};

TEST(DesktopPlatformSdk, ReportsTheConfiguredStatusAfterItsDelayOnAThreadOfItsOwn) {
    Harness h;
    DesktopPlatformSdk sdk(h.engine(), {1002, 0.5, "桌面玩家"});
    std::vector<Report> reports;
    sdk.start(kGood, [&](int code, const std::string& message) {
        reports.push_back({code, message, std::this_thread::get_id()});
    });
    // 0.45 s is just short of the 0.5 s delay, and another 0.1 s brings the time to 0.55 s, just
    // past it. The two further seconds show that the report is not repeated.
    h.seconds(0.45);
    EXPECT_TRUE(reports.empty());
    h.seconds(0.1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 1002);
    // The thread id was taken inside the callback, so this compares the thread that reported with
    // the one running the test.
    EXPECT_NE(reports[0].thread, std::this_thread::get_id());
    h.seconds(2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST(DesktopPlatformSdk, ParametersOfTheWrongFormAreReportedByPartWithoutThePassword) {
    struct Case {
        PlatformSdk::StartParameters parameters;
        std::string problem;
    };
    const Case cases[] = {
        {{"2735", "2580", "help@ladderfall.example", 1}, "the game id must be 5 decimal digits"},
        {{"27a51", "2580", "help@ladderfall.example", 1}, "the game id must be 5 decimal digits"},
        {{"27351", "25801", "help@ladderfall.example", 1}, "the default password must be 4 decimal digits"},
        {{"27351", "2580", "help.ladderfall.example", 1}, "the contact must be an e-mail address"},
        {{"27351", "2580", "help@localhost", 1}, "the contact must be an e-mail address"},
        {{"27351", "2580", "help@ladderfall.example", 2}, "the orientation code must be 1"},
    };
    for (const auto& c : cases) {
        Harness h;
        DesktopPlatformSdk sdk(h.engine(), {100, 0.1, "桌面玩家"});
        std::vector<std::pair<int, std::string>> reports;
        // Faulty parameters do not make start() throw. They arrive through the same callback, with
        // kBadParameters in place of the configured 100.
        sdk.start(c.parameters, [&](int code, const std::string& message) { reports.emplace_back(code, message); });
        h.seconds(0.2);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, DesktopPlatformSdk::kBadParameters);
        EXPECT_EQ(reports[0].second, "start parameters: " + c.problem);
        // Messages may end up in logs, so the password must not appear in them, even when the
        // password is the faulty part.
        EXPECT_EQ(reports[0].second.find(c.parameters.defaultPassword), std::string::npos);
    }
}

TEST(DesktopPlatformSdk, AReleasedModuleReportsNothing) {
    Harness h;
    DesktopPlatformSdk sdk(h.engine(), {1001, 0.5, ""});
    int reports = 0;
    sdk.start(kGood, [&](int, const std::string&) { ++reports; });
    // Released before the 0.5 s delay is over. The full second that follows would have been long
    // enough for the report to arrive.
    sdk.release();
    h.seconds(1);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(sdk.released());
}

TEST(DesktopPlatformSdk, AToastFromAnotherThreadAppearsAtTheNextFrame) {
    Harness h;
    DesktopPlatformSdk sdk(h.engine(), {});
    sdk.showToast("主线程");
    // The join makes sure the call has finished before the toasts are read. The second toast is
    // then absent because it waits for a frame, not because the thread is late.
    std::thread([&] { sdk.showToast("别的线程"); }).join();
    EXPECT_EQ(h.engine().toasts().shown(), std::vector<std::string>{"主线程"});
    h.frames(1);
    EXPECT_EQ(h.engine().toasts().shown(), (std::vector<std::string>{"主线程", "别的线程"}));
}

TEST(DesktopPlatformSdk, TheLaunchActivityClosesOnce) {
    Harness h;
    DesktopPlatformSdk sdk(h.engine(), {});
    // The result tells whether this call did the closing, so the second call returns false.
    EXPECT_TRUE(sdk.closeLaunchActivity());
    EXPECT_FALSE(sdk.closeLaunchActivity());
    EXPECT_FALSE(sdk.exitRequested());
    // Asking to exit sets a state that can be read back; the process goes on running, as the next
    // line relies on.
    sdk.exitApplication();
    EXPECT_TRUE(sdk.exitRequested());
}

}  // namespace
}  // namespace engine
