/*
 * Drives CurlHttpClient against a real server on the same machine, running the fixture's tests
 * once over HTTP and once over HTTPS. A test gives the server a route, starts a request, awaits
 * it, and then reads the outcome from the request or what arrived from the server. An outcome
 * takes one of two forms: an HTTP status, even a failing one, with an empty error, or status 0
 * with an error text. The tests outside the fixture build their own clients, for certificates the
 * client does not accept, a closed port and URLs that cannot be started.
 */
#include "engine/services/curl_http_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/local_http_server.h"

namespace engine {
namespace {

using testing_support::LocalHttpServer;

/// A client that trusts the server's own certificate, as a phone trusts its store.
std::unique_ptr<CurlHttpClient> clientFor(const LocalHttpServer& server, LocalHttpServer::Scheme scheme) {
    CurlHttpClient::Options options;
    // Plain HTTP has no certificate to check, so its client keeps the default options.
    if (scheme == LocalHttpServer::Scheme::Https) options.caFile = server.certificateFile();
    return std::make_unique<CurlHttpClient>(options);
}

class CurlHttpClientTest : public ::testing::TestWithParam<LocalHttpServer::Scheme> {
protected:
    // The order of these two members matters. The client is built from the server, so the server
    // comes first, and destruction in reverse order ends the client while the server is still
    // there.
    LocalHttpServer server{GetParam()};
    std::unique_ptr<CurlHttpClient> client = clientFor(server, GetParam());

    // timeoutMs is the request's own limit. The number a test passes to await() is separate and
    // says how long the test is willing to wait.
    std::unique_ptr<HttpRequest> get(const std::string& path, int timeoutMs = 5000) {
        HttpRequestParams params;
        params.url = server.url(path);
        params.timeoutMs = timeoutMs;
        return client->start(params);
    }
};

TEST_P(CurlHttpClientTest, AGetIsAnsweredWithStatusAndBodyAndSendsNoBodyOrExtraHeaders) {
    // The route is matched by path alone, while the server records the target with its query. The
    // body is not ASCII, so it also shows that UTF-8 bytes come back unchanged.
    server.route("/hello", LocalHttpServer::answer(200, "你好, 骑士"));
    auto request = get("/hello?floor=3");
    ASSERT_TRUE(request->await(5000));
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), "你好, 骑士");
    EXPECT_EQ(request->error(), "");
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/hello?floor=3");
    EXPECT_FALSE(seen[0].has("content-type"));
    EXPECT_FALSE(seen[0].has("authorization"));
    EXPECT_EQ(seen[0].body, "");
}

TEST_P(CurlHttpClientTest, APostCarriesItsBodyContentTypeAndAuthorization) {
    server.route("/form", LocalHttpServer::answer(201, "made"));
    HttpRequestParams params;
    params.method = "POST";
    params.url = server.url("/form");
    // The body is already percent-encoded, and the server must receive it exactly so, neither
    // encoded again nor decoded.
    params.body = "a=1&b=%E9%AA%91";
    params.contentType = "application/x-www-form-urlencoded";
    params.authorization = "Bearer t0k3n";
    auto request = client->start(params);
    ASSERT_TRUE(request->await(5000));
    EXPECT_EQ(request->status(), 201);
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "a=1&b=%E9%AA%91");
    // The server's record holds header names in lower case, so they are looked up that way.
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].headers.at("authorization"), "Bearer t0k3n");
}

TEST_P(CurlHttpClientTest, AFailingStatusIsReportedWithItsBodyAndNoTransportError) {
    server.route("/broken", LocalHttpServer::answer(500, "server trouble"));
    auto broken = get("/broken");
    // No route is set for this path, and the server answers 404 by itself. Both requests are
    // started before either is awaited, so the client has two in hand at once.
    auto missing = get("/nowhere");
    ASSERT_TRUE(broken->await(5000));
    ASSERT_TRUE(missing->await(5000));
    EXPECT_EQ(broken->status(), 500);
    EXPECT_EQ(broken->body(), "server trouble");
    EXPECT_EQ(broken->error(), "");
    EXPECT_EQ(missing->status(), 404);
}

TEST_P(CurlHttpClientTest, ADroppedConnectionEndsWithATransportErrorAndNoStatus) {
    server.route("/drop", LocalHttpServer::drop());
    auto request = get("/drop");
    ASSERT_TRUE(request->await(5000));
    // Status 0 stands for no answer at all, which sets a dropped connection apart from a failing
    // status such as 500.
    EXPECT_EQ(request->status(), 0);
    EXPECT_NE(request->error(), "");
}

TEST_P(CurlHttpClientTest, AStalledRequestTimesOutAtItsOwnTimeOut) {
    server.route("/stall", LocalHttpServer::stall());
    auto request = get("/stall", 300);
    // Awaiting past the request's time-out always finds it done, as timed out.
    ASSERT_TRUE(request->await(3000));
    EXPECT_EQ(request->status(), 0);
    EXPECT_EQ(request->error(), HttpRequest::kRequestTimedOut);
}

TEST_P(CurlHttpClientTest, CancellingAStalledRequestEndsItAtOnce) {
    server.route("/stall", LocalHttpServer::stall());
    auto request = get("/stall");
    // Running out of patience here does not end the request: it is still not done, and its own
    // limit of 5000 ms is far off. What ends it is the cancel below.
    EXPECT_FALSE(request->await(50));
    EXPECT_FALSE(request->isDone());
    request->cancel();
    // Nothing is awaited in between, so cancel() must have settled the request by the time it
    // returns.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), HttpRequest::kRequestCancelled);
    EXPECT_EQ(request->status(), 0);
    request->cancel();  // a second cancel changes nothing
    EXPECT_EQ(request->error(), HttpRequest::kRequestCancelled);
}

TEST_P(CurlHttpClientTest, StoppingTheClientCancelsWhatIsStillRunning) {
    server.route("/stall", LocalHttpServer::stall());
    auto request = get("/stall");
    // Destroys the client while the request is held by the test. The request must be settled by
    // then and stay readable without its client.
    client.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), HttpRequest::kRequestCancelled);
}

TEST_P(CurlHttpClientTest, RequestsInTurnShareOneConnection) {
    server.route("/a", LocalHttpServer::answer(200, "a"));
    for (int i = 0; i < 3; ++i) {
        // Each request is awaited before the next one starts. Requests running side by side could
        // need a connection each, and the count of 1 below would no longer follow.
        auto request = get("/a");
        ASSERT_TRUE(request->await(5000));
        EXPECT_EQ(request->body(), "a");
    }
    EXPECT_EQ(server.connections(), 1);
}

// The last argument names each run after its scheme. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothSchemes, CurlHttpClientTest,
                         ::testing::Values(LocalHttpServer::Scheme::Http, LocalHttpServer::Scheme::Https),
                         [](const auto& p) { return p.param == LocalHttpServer::Scheme::Http ? "Http" : "Https"; });

TEST(CurlHttpClient, AServerWhoseCertificateIsNotTrustedIsNeverSentTheRequest) {
    LocalHttpServer server(LocalHttpServer::Scheme::Https);
    // Started just for its certificate file, which does not vouch for the first server.
    LocalHttpServer other(LocalHttpServer::Scheme::Https);
    server.route("/secret", LocalHttpServer::answer(200, "should not arrive"));
    // The system's store, then a store that trusts another server only.
    for (const std::string& caFile : {std::string(), other.certificateFile()}) {
        auto owned = std::make_unique<CurlHttpClient>(CurlHttpClient::Options{caFile});
        HttpRequestParams params;
        params.url = server.url("/secret");
        params.authorization = "Bearer t0k3n";
        auto request = owned->start(params);
        ASSERT_TRUE(request->await(5000));
        EXPECT_EQ(request->status(), 0);
        EXPECT_NE(request->error(), "");
    }
    // The TLS handshake fails before any HTTP is sent, so neither the path nor the authorization
    // header reaches the server in either round.
    EXPECT_TRUE(server.received().empty());
}

TEST(CurlHttpClient, AClosedPortIsATransportError) {
    int port;
    {
        // Starting a server and letting it go out of scope yields a port number that was free a
        // moment ago and has no listener now.
        LocalHttpServer gone(LocalHttpServer::Scheme::Http);
        port = gone.port();
    }
    CurlHttpClient client;
    HttpRequestParams params;
    params.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    auto request = client.start(params);
    ASSERT_TRUE(request->await(5000));
    EXPECT_EQ(request->status(), 0);
    EXPECT_NE(request->error(), "");
}

TEST(CurlHttpClient, OnlyHttpAndHttpsUrlsStart) {
    CurlHttpClient client;
    // These are refused by an exception from start(), so there is no request to await. The last
    // one has a proper scheme but no host.
    for (const char* url : {"", "/relative/path", "ftp://127.0.0.1/file", "file:///etc/passwd", "https://"}) {
        HttpRequestParams params;
        params.url = url;
        EXPECT_THROW(client.start(params), std::invalid_argument) << url;
    }
}

}  // namespace
}  // namespace engine
