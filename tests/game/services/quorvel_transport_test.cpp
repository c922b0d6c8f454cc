/*
 * Exercises the HTTP transport against a local server in its two forms: Send, which works
 * alongside the frames and passes a Response to a callback, and SendBlocking, which returns the
 * body or raises a WebError. A Sender ties each request to a component, and the tests step frames
 * and then check that it completed exactly once, whether an answer, a failure, a time-out or the
 * owner's end closed the wait. BackendFixture supplies the server, the harness and the signed-in
 * account.
 */
#include "game/services/quorvel_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/services/web_request.h"
#include "game/services/service_errors.h"
#include "tests/game/services/backend_fixture.h"

namespace ladderfall {
namespace {

using Response = QuorvelTransport::Response;
using Server = testing_support::LocalHttpServer;

// Empty on purpose: a request needs a component as its owner, and ends when that owner goes away.
class Owner : public engine::Component {};

/// Sends a request from a component of its own and writes down every completion.
struct Sender {
    engine::SceneObject* object;
    // A list and not a single value, so that a second completion for the same request shows up.
    std::vector<Response> completions;

    Sender(engine::Engine& e, engine::WebRequest request) : object(&e.create("Sender")) {
        auto& owner = object->add<Owner>();
        // The callback holds this, so a Sender must stay in place and alive until its request has
        // ended. A request that cannot start calls back inside Send, which works because
        // completions is constructed before this body runs.
        QuorvelTransport::Send(owner, std::move(request), [this](Response r) { completions.push_back(std::move(r)); });
    }
};

engine::WebRequest get(const std::string& url) {
    engine::WebRequest r;
    r.url = url;
    return r;
}

class QuorvelTransportSend : public ::testing::Test, public BackendFixture {
protected:
    // The fixture base is constructed before this body runs, so the harness is ready when
    // Initialize reads from it.
    QuorvelTransportSend() : BackendFixture(Server::Scheme::Https) { QuorvelBackend::Initialize(harness.engine()); }

    /// Steps frames until the sender completes, letting the client's thread work between
    /// them; fewer frames than the 5 s deadline holds, so a slow machine cannot time out.
    void stepUntilCompleted(const Sender& sender) {
        // At 60 frames a second, 200 frames are about 3.3 s of engine time, below the 5 s limit,
        // while the 5 ms sleeps leave the client's thread at least 1 s of real time.
        for (int frame = 0; frame < 200 && sender.completions.empty(); ++frame) {
            harness.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(QuorvelTransportSend, AnAnswerCompletesOnceWithStatusAndText) {
    server.route("/news", Server::answer(200, "新的一层"));
    Sender sender(harness.engine(), get(server.url("/news")));
    stepUntilCompleted(sender);
    // Ten further frames give a wrong second completion the chance to arrive before the count is
    // checked.
    harness.frames(10);
    ASSERT_EQ(sender.completions.size(), 1u);
    EXPECT_EQ(sender.completions[0].Status, 200);
    EXPECT_EQ(sender.completions[0].Text, "新的一层");
    EXPECT_EQ(sender.completions[0].Error, "");
    EXPECT_TRUE(sender.completions[0].Success());
}

TEST_F(QuorvelTransportSend, TheRequestsMethodBodyContentTypeAndTheAccountsTokenAreSent) {
    // The account root lies above the request's URL, which is the condition for the token to be
    // sent.
    signIn(server.url("/accounts/k"), "tok-9");
    server.route("/accounts/k/saves", Server::answer(201, "kept"));
    engine::WebRequest request;
    request.method = "PUT";
    request.url = server.url("/accounts/k/saves");
    request.uploadBody = R"({"floor":12})";
    request.setRequestHeader("Content-Type", "application/json");
    Sender sender(harness.engine(), request);
    stepUntilCompleted(sender);
    ASSERT_EQ(sender.completions.size(), 1u);
    EXPECT_EQ(sender.completions[0].Status, 201);
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].body, R"({"floor":12})");
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/json");
    // The request itself set no such header; the transport added it from the signed-in account.
    EXPECT_EQ(seen[0].headers.at("authorization"), "Bearer tok-9");
}

TEST_F(QuorvelTransportSend, AFailingStatusAndADroppedConnectionAreReportedNotRaised) {
    server.route("/broken", Server::answer(503, "later"));
    server.route("/drop", Server::drop());
    Sender broken(harness.engine(), get(server.url("/broken")));
    Sender dropped(harness.engine(), get(server.url("/drop")));
    stepUntilCompleted(broken);
    // Both requests run side by side, so this one may have ended during the first wait, in which
    // case no frame is stepped here.
    stepUntilCompleted(dropped);
    ASSERT_EQ(broken.completions.size(), 1u);
    // A 503 is still an answer, so its status and body are passed on. A dropped connection has no
    // status, so Status stays 0 and Error carries the reason, whose wording is not checked.
    EXPECT_EQ(broken.completions[0].Status, 503);
    EXPECT_EQ(broken.completions[0].Text, "later");
    EXPECT_FALSE(broken.completions[0].Success());
    ASSERT_EQ(dropped.completions.size(), 1u);
    EXPECT_EQ(dropped.completions[0].Status, 0);
    EXPECT_NE(dropped.completions[0].Error, "");
    EXPECT_FALSE(dropped.completions[0].Success());
}

TEST_F(QuorvelTransportSend, AStalledRequestTimesOutAfterFiveSecondsOfRealTime) {
    server.route("/stall", Server::stall());
    Sender sender(harness.engine(), get(server.url("/stall")));
    // Taken right after the send, on the harness's simulated clock; the loop's bound of 6 s ends
    // the wait if no completion ever comes.
    const double started = harness.driver().simulatedSeconds();
    harness.seconds(4.9);
    EXPECT_TRUE(sender.completions.empty());
    while (sender.completions.empty() && harness.driver().simulatedSeconds() < started + 6) harness.frames(1);
    ASSERT_EQ(sender.completions.size(), 1u);
    const double waited = harness.driver().simulatedSeconds() - started;
    EXPECT_GE(waited, 5.0);
    // The time-out is noticed when a frame runs, so it may come a little late: 2.5 / 60 is about
    // 0.042 s, which puts the upper bound near 5.042 s.
    EXPECT_LT(waited, 5.0 + 2.5 / 60);
    EXPECT_EQ(sender.completions[0].Error, "Request timed out");
    EXPECT_EQ(sender.completions[0].Status, 0);
    harness.seconds(1);
    EXPECT_EQ(sender.completions.size(), 1u);
}

TEST_F(QuorvelTransportSend, TheTimeOutRunsOnRealTimeWhileTheGameClockIsStopped) {
    server.route("/stall", Server::stall());
    // A time scale of 0 stops the game clock, so a limit counted in game time would never run out.
    harness.engine().setTimeScale(0);
    Sender sender(harness.engine(), get(server.url("/stall")));
    harness.seconds(5.1);
    ASSERT_EQ(sender.completions.size(), 1u);
    EXPECT_EQ(sender.completions[0].Error, "Request timed out");
}

TEST_F(QuorvelTransportSend, AnOwnerThatGoesAwayWhileWaitingCompletesOnceAsCancelled) {
    server.route("/stall", Server::stall());
    for (const bool destroy : {true, false}) {
        Sender sender(harness.engine(), get(server.url("/stall")));
        // A few frames with the request under way, so that it is cancelled while waiting and not
        // before it began.
        harness.frames(3);
        if (destroy)
            harness.engine().destroy(*sender.object);
        else
            sender.object->setActive(false);
        // The owner's end is followed by three frames, enough for the cancellation and for a wrong
        // second completion to show.
        harness.frames(3);
        ASSERT_EQ(sender.completions.size(), 1u) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(sender.completions[0].Error, "Request cancelled");
        EXPECT_EQ(sender.completions[0].Status, 0);
    }
}

TEST_F(QuorvelTransportSend, TheSceneEndingWhileWaitingCompletesOnceAsCancelled) {
    server.route("/stall", Server::stall());
    harness.engine().registerScene(0, "First", [](engine::Engine&) {});
    harness.engine().registerScene(1, "Second", [](engine::Engine&) {});
    harness.load(0);
    // Created after the first scene was loaded, so the owner belongs to that scene and goes when
    // the second one replaces it.
    Sender sender(harness.engine(), get(server.url("/stall")));
    harness.frames(2);
    harness.engine().loadScene(1);
    harness.frames(2);
    ASSERT_EQ(sender.completions.size(), 1u);
    EXPECT_EQ(sender.completions[0].Error, "Request cancelled");
}

TEST_F(QuorvelTransportSend, ARequestThatCannotStartCompletesAtOnceWithWhy) {
    Sender badUrl(harness.engine(), get("ftp://127.0.0.1/file"));
    // No frame has run since the send, so the completion must have come from inside Send itself.
    ASSERT_EQ(badUrl.completions.size(), 1u);
    EXPECT_NE(badUrl.completions[0].Error, "");
    EXPECT_EQ(badUrl.completions[0].Status, 0);

    // Takes away the shared client, so the next request fails before any connection is tried.
    QuorvelTransport::client.reset();
    Sender noClient(harness.engine(), get(server.url("/news")));
    ASSERT_EQ(noClient.completions.size(), 1u);
    EXPECT_EQ(noClient.completions[0].Error, "Unable to start HTTPS");
    harness.frames(5);
    // Frames after the immediate failure must not bring a second completion from either request.
    EXPECT_EQ(badUrl.completions.size(), 1u);
    EXPECT_EQ(noClient.completions.size(), 1u);
    EXPECT_TRUE(server.received().empty());
}

class QuorvelTransportBlocking : public ::testing::TestWithParam<Server::Scheme>, public BackendFixture {
protected:
    QuorvelTransportBlocking() : BackendFixture(GetParam()) { QuorvelBackend::Initialize(harness.engine()); }

    // Turns the outcome into text. The marker for a call that returned normally makes a missing
    // error show in the comparison.
    std::string errorOf(const std::string& path) {
        try {
            QuorvelTransport::SendBlocking("GET", server.url(path), std::nullopt, std::nullopt);
        } catch (const WebError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_P(QuorvelTransportBlocking, ReturnsTheBodyOrRaisesAWebError) {
    server.route("/ok", Server::answer(200, "fine"));
    server.route("/missing", Server::answer(404, "gone"));
    server.route("/drop", Server::drop());
    EXPECT_EQ(QuorvelTransport::SendBlocking("GET", server.url("/ok"), std::nullopt, std::nullopt), "fine");
    // Here a 404 is raised as an error, and its body "gone" is not part of the message, whereas
    // Send hands a failing status and its text to the callback.
    EXPECT_EQ(errorOf("/missing"), "HTTP status 404");
    const std::string dropped = errorOf("/drop");
    // Any message will do for a dropped connection, as long as there is one.
    EXPECT_NE(dropped, "(no error)");
    EXPECT_NE(dropped, "");
}

// The blocking call is run over plain http as well as https, since loopback http is an accepted
// address.
INSTANTIATE_TEST_SUITE_P(BothSchemes, QuorvelTransportBlocking,
                         ::testing::Values(Server::Scheme::Http, Server::Scheme::Https),
                         [](const auto& p) { return p.param == Server::Scheme::Http ? "Http" : "Https"; });

// The one test that must wait out the time-out on the real clock: the blocking call has no
// frames to count.
TEST(QuorvelTransportBlockingStall, AStalledRequestRaisesRequestTimedOutAfterFiveSeconds) {
    // A local object takes the place of a test fixture, as one scheme is enough here and each
    // further run would cost five real seconds.
    BackendFixture f(Server::Scheme::Https);
    QuorvelBackend::Initialize(f.harness.engine());
    f.server.route("/stall", Server::stall());
    try {
        QuorvelTransport::SendBlocking("GET", f.server.url("/stall"), std::nullopt, std::nullopt);
        ADD_FAILURE() << "the stalled request returned";
    } catch (const WebError& e) {
        EXPECT_STREQ(e.what(), "Request timed out");
    }
}

}  // namespace
}  // namespace ladderfall
