/*
 * Takes the store login from the SDK's start to an account name, with a desktop SDK that answers
 * from its own thread and a scripted one that answers inside the call. EnsureInitialized shares
 * one start among its callers, Login waits for that start and then asks for the account, and
 * WarmUp begins it early and logs a failure. Tasks move on as frames are stepped, so the tests
 * step the harness to let them end. The shared start is static state, which the fixture resets
 * around each test.
 */
#include "game/services/quorvel_tap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/services/desktop_store_login.h"
#include "engine/services/text_resources.h"
#include "game/services/service_errors.h"

namespace ladderfall {
namespace {

using Behaviour = engine::DesktopStoreLogin::Behaviour;
constexpr const char* kSettings = R"({"clientId": "ladderfall-desktop", "clientToken": "desktop-token"})";

/// A login SDK that answers the start at once from its caller's thread, failing the first
/// `failures` starts, and keeps count of what it was asked.
class ScriptedLogin : public engine::StoreLogin {
public:
    int failures = 0;
    int starts = 0;
    // Kept so that a test can check that listeners are taken off again once the start has ended.
    std::vector<std::shared_ptr<InitCallback>> callbacks;

    void registerCallback(std::shared_ptr<InitCallback> c) override { callbacks.push_back(std::move(c)); }
    void unregisterCallback(const std::shared_ptr<InitCallback>& c) override { std::erase(callbacks, c); }
    void start(const std::string&, const std::string&) override {
        // Compared before the count goes up: with failures = 1 the first start has 0 < 1 and
        // fails, and the second has 1 < 1 and succeeds.
        const bool fail = starts++ < failures;
        // Loops over a copy, because a listener may unregister itself while it is being called and
        // so change the list under the loop.
        for (const auto& c : std::vector(callbacks)) {
            if (fail)
                c->onInitFailure(77, "scripted failure");
            else
                c->onInitSuccess();
        }
    }
    // The scripted account is already signed in, so a name that arrives came from here; login
    // would answer with no account.
    void currentAccount(AccountResult result) override { result(Account{"骑士"}); }
    void login(const std::vector<std::string>&, AccountResult result) override { result(std::nullopt); }
};

class QuorvelTapTest : public ::testing::Test {
protected:
    QuorvelTapTest() { QuorvelTap::Reset(); }
    // The body runs before the members are destroyed, so the shared start is dropped while its
    // engine still exists.
    ~QuorvelTapTest() override { QuorvelTap::Reset(); }

    std::shared_ptr<engine::DesktopStoreLogin> useDesktop(Behaviour behaviour, bool signedIn = false) {
        engine::DesktopStoreLogin::Config config;
        config.behaviour = behaviour;
        config.delaySeconds = 0;
        config.accountName = "骑士";
        config.signedIn = signedIn;
        auto sdk = std::make_shared<engine::DesktopStoreLogin>(config);
        h.engine().setStoreLogin(sdk);
        h.engine().text().add("QuorvelTap.local", kSettings);
        return sdk;
    }

    /// Steps frames, letting the SDK's thread answer between them, until the task ends;
    /// far fewer frames than the 15 s start limit.
    template <class T>
    void settle(const Task<T>& task) {
        // The sleep gives the SDK's thread real time to answer: 800 rounds of 2 ms allow at least
        // 1.6 s before the loop gives up and the test's own checks fail.
        for (int frame = 0; frame < 800 && !task.isDone(); ++frame) {
            h.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::Harness h;
};

TEST_F(QuorvelTapTest, WithoutTheSettingsResourceWarmUpLogsAndEveryLoginFails) {
    auto sdk = std::make_shared<engine::DesktopStoreLogin>();
    h.engine().setStoreLogin(sdk);
    QuorvelTap::WarmUp(h.engine());
    EXPECT_TRUE(h.logged("登录配置尚未就绪"));
    EXPECT_FALSE(QuorvelTap::Settings(h.engine()).clientId.has_value());
    EXPECT_FALSE(QuorvelTap::Settings(h.engine()).clientToken.has_value());
    // Asked twice, to show that a login refused for want of settings is refused in the same way
    // the next time.
    for (int i = 0; i < 2; ++i) {
        auto login = QuorvelTap::Login(h.engine());
        settle(login);
        ASSERT_TRUE(login.failed());
        EXPECT_EQ(login.errorMessage(), "登录配置尚未就绪");
        EXPECT_THROW(login.value(), InvalidOperationError);
    }
    // The settings are checked before the SDK is asked for anything, so it sees no start at all.
    EXPECT_EQ(sdk->startsSeen(), 0);
}

TEST_F(QuorvelTapTest, AnEmptyTokenIsNotASetting) {
    useDesktop(Behaviour::Success);
    // Takes the place of the complete settings that useDesktop added under the same name.
    h.engine().text().add("QuorvelTap.local", R"({"clientId": "ladderfall-desktop", "clientToken": ""})");
    auto login = QuorvelTap::Login(h.engine());
    settle(login);
    EXPECT_EQ(login.errorMessage(), "登录配置尚未就绪");
}

TEST_F(QuorvelTapTest, AStartThatSucceedsThenALoginYieldsTheAccountName) {
    auto sdk = useDesktop(Behaviour::Success);
    QuorvelTap::WarmUp(h.engine());
    auto login = QuorvelTap::Login(h.engine());
    settle(login);
    ASSERT_TRUE(login.succeeded()) << login.errorMessage();
    EXPECT_EQ(login.value(), "骑士");
    // WarmUp and Login were called with no frame between them and still caused one start, because
    // the login joined the one already running.
    EXPECT_EQ(sdk->startsSeen(), 1);
    EXPECT_EQ(sdk->loginsShown(), 1);
    EXPECT_FALSE(h.logged("Store login not ready"));
}

TEST_F(QuorvelTapTest, AnAccountAlreadySignedInIsReturnedWithoutTheLogin) {
    auto sdk = useDesktop(Behaviour::Success, true);
    auto login = QuorvelTap::Login(h.engine());
    settle(login);
    ASSERT_TRUE(login.succeeded()) << login.errorMessage();
    EXPECT_EQ(login.value(), "骑士");
    // The current account is asked for first, and the login screen is needed just when there is
    // none.
    EXPECT_EQ(sdk->loginsShown(), 0);
}

TEST_F(QuorvelTapTest, APlayerWhoGivesUpTheLoginGetsLoginNotCompleted) {
    auto sdk = useDesktop(Behaviour::NoAccount);
    auto login = QuorvelTap::Login(h.engine());
    settle(login);
    ASSERT_TRUE(login.failed());
    EXPECT_EQ(login.errorMessage(), "登录未完成");
    EXPECT_THROW(login.value(), InvalidOperationError);
    // The login was shown once and ended without an account, which tells this failure from one in
    // the start.
    EXPECT_EQ(sdk->loginsShown(), 1);
}

TEST_F(QuorvelTapTest, AStartFailureNamesTheCodeAndIsLoggedByWarmUp) {
    useDesktop(Behaviour::Failure);
    QuorvelTap::WarmUp(h.engine());
    auto login = QuorvelTap::Login(h.engine());
    settle(login);
    ASSERT_TRUE(login.failed());
    const std::string message = login.errorMessage();
    EXPECT_NE(message.find("start failed"), std::string::npos) << message;
    // The message ends with the SDK's failure code, here the three characters of 500.
    EXPECT_EQ(message.substr(message.size() - 3), "500") << message;
    EXPECT_THROW(login.value(), InvalidOperationError);
    bool logged = false;
    // Looks for the message anywhere in a line, since the warm-up logs it behind words of its own.
    for (const auto& line : h.log()) logged = logged || line.find(message) != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(QuorvelTapTest, AStartWithNoAnswerTimesOutAfterFifteenSecondsOfRealTime) {
    useDesktop(Behaviour::NoAnswer);
    QuorvelTap::WarmUp(h.engine());
    auto login = QuorvelTap::Login(h.engine());
    // 14.9 s is just inside the 15 s limit and 0.2 s more makes 15.1 s. The harness steps this
    // time, so the test need not wait it out.
    h.seconds(14.9);
    EXPECT_FALSE(login.isDone());
    h.seconds(0.2);
    ASSERT_TRUE(login.failed());
    EXPECT_THROW(login.value(), TimeoutError);
    EXPECT_NE(login.errorMessage().find("timed out"), std::string::npos);
    // The warm-up and the login wait on the same start, so both report the same time-out.
    EXPECT_TRUE(h.logged("Store login not ready: " + login.errorMessage()));
}

TEST_F(QuorvelTapTest, CallersShareOneStartAndAFailedStartIsTriedAgain) {
    auto sdk = std::make_shared<ScriptedLogin>();
    sdk->failures = 1;
    h.engine().setStoreLogin(sdk);
    h.engine().text().add("QuorvelTap.local", kSettings);

    auto first = QuorvelTap::EnsureInitialized(h.engine());
    // The second caller is given the task already under way, not a new one with a start of its
    // own.
    EXPECT_TRUE(QuorvelTap::EnsureInitialized(h.engine()) == first);
    EXPECT_EQ(sdk->starts, 1);
    h.frames(2);
    ASSERT_TRUE(first.failed());
    EXPECT_EQ(first.errorMessage().substr(first.errorMessage().size() - 2), "77");
    // Listeners must go after a failure as well as after a success, or an old one would also hear
    // the next start.
    EXPECT_TRUE(sdk->callbacks.empty());

    // A failed start is not kept: this login asks the SDK again, and the second scripted start
    // succeeds.
    auto login = QuorvelTap::Login(h.engine());
    h.frames(3);
    ASSERT_TRUE(login.succeeded()) << login.errorMessage();
    EXPECT_EQ(login.value(), "骑士");
    EXPECT_EQ(sdk->starts, 2);
    EXPECT_TRUE(sdk->callbacks.empty());
    // A start that succeeded is kept.
    auto again = QuorvelTap::EnsureInitialized(h.engine());
    EXPECT_TRUE(again.succeeded());
    EXPECT_EQ(sdk->starts, 2);
}

TEST_F(QuorvelTapTest, TheStartsOutcomeReachesItsAwaitersOnlyAtTheNextFrame) {
    auto sdk = std::make_shared<ScriptedLogin>();
    h.engine().setStoreLogin(sdk);
    h.engine().text().add("QuorvelTap.local", kSettings);
    auto start = QuorvelTap::EnsureInitialized(h.engine());
    // ScriptedLogin has already called back inside start by now, yet the task is still open until
    // a frame runs.
    EXPECT_FALSE(start.isDone()) << "resumed inside the SDK's callback";
    h.frames(1);
    EXPECT_TRUE(start.succeeded());
}

}  // namespace
}  // namespace ladderfall
