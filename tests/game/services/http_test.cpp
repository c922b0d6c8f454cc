#include "game/services/http.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/settings.h"
#include "game/services/service_errors.h"
#include "tests/game/services/backend_fixture.h"

namespace ladderfall {
namespace {

using Server = testing_support::LocalHttpServer;

// Names are encoded like values, byte by byte in UTF-8, so 骑 becomes %E9%AA%91. A space is written
// %20 and not as a plus, and a field without a value still keeps its name and equals sign.
TEST(HTTP, AFormIsEncodedFieldByFieldInItsOrder) {
    const HTTP::Form form = {
        {"name", "骑士 Arthur"}, {"note", "gold & silver"}, {"a=b", "c+d/e?"},
        {"empty", std::nullopt}, {"safe", "AZaz09-_.~"},    {"天梯", "1"},
    };
    EXPECT_EQ(HTTP::EncodeForm(form),
              "name=%E9%AA%91%E5%A3%AB%20Arthur&note=gold%20%26%20silver&a%3Db=c%2Bd%2Fe%3F&empty="
              "&safe=AZaz09-_.~&%E5%A4%A9%E6%A2%AF=1");
    EXPECT_EQ(HTTP::EncodeForm({}), "");
}

class HTTPAgainstServer : public ::testing::Test, public BackendFixture {
protected:
    // The base class has already started the server and added the configuration text. The legacy
    // address is put in the settings before the backend is initialised.
    HTTPAgainstServer() : BackendFixture(Server::Scheme::Https) {
        settings.define({"backend_legacy_address", std::string("203.0.113.9"), "", false, {}});
        harness.engine().setSettings(&settings);
        QuorvelBackend::Initialize(harness.engine());
    }
    engine::Settings settings;
};

TEST_F(HTTPAgainstServer, PostSendsTheEncodedFormToTheResolvedServer) {
    server.route("/api/name", Server::answer(200, "ok"));
    EXPECT_EQ(HTTP::Post("http://203.0.113.9/api/name", {{"name", "骑士 & 猫"}, {"floor", "12"}}), "ok");
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/api/name");
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "name=%E9%AA%91%E5%A3%AB%20%26%20%E7%8C%AB&floor=12");
}

// The route is given without the query, yet the recorded target must still carry it.
TEST_F(HTTPAgainstServer, GetSendsNoBodyAndNoContentType) {
    server.route("/api/news", Server::answer(200, "今日新闻"));
    EXPECT_EQ(HTTP::GetHttpResponse("http://203.0.113.9/api/news?day=3"), "今日新闻");
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/api/news?day=3");
    EXPECT_FALSE(seen[0].has("content-type"));
    EXPECT_EQ(seen[0].body, "");
}

// The second path begins with the same characters as the account root, but kk is a different
// account, so matching by plain prefix would hand it the token. The third lies outside the root
// altogether.
TEST_F(HTTPAgainstServer, TheLegacyAddressCarriesTheTokenOnlyWhenItResolvesUnderTheAccountRoot) {
    signIn(server.url("/accounts/k"), "tok-9");
    server.route("/accounts/k/saves", Server::answer(200, "mine"));
    server.route("/accounts/kk/saves", Server::answer(200, "theirs"));
    server.route("/news", Server::answer(200, "all"));
    EXPECT_EQ(HTTP::GetHttpResponse("http://203.0.113.9/accounts/k/saves"), "mine");
    EXPECT_EQ(HTTP::GetHttpResponse("http://203.0.113.9/accounts/kk/saves"), "theirs");
    EXPECT_EQ(HTTP::Post("http://203.0.113.9/news", {{"a", "1"}}), "all");
    const auto seen = server.received();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].headers.at("authorization"), "Bearer tok-9");
    EXPECT_FALSE(seen[1].has("authorization"));
    EXPECT_FALSE(seen[2].has("authorization"));
}

TEST_F(HTTPAgainstServer, FailuresReachTheCaller) {
    server.route("/api/broken", Server::answer(500, "no"));
    EXPECT_THROW(HTTP::GetHttpResponse("http://203.0.113.9/api/broken"), WebError);
    EXPECT_THROW(HTTP::Post("/api/broken", {}), InvalidOperationError);
    // An empty configuration replaces the one naming the server, and takes effect once the backend
    // is initialised again.
    harness.engine().text().add("QuorvelBackend", "{}");
    QuorvelBackend::Initialize(harness.engine());
    try {
        HTTP::GetHttpResponse("http://203.0.113.9/api/news");
        ADD_FAILURE();
    } catch (const WebError& e) {
        // A server error is a WebError too, so the message is what tells the two apart.
        EXPECT_STREQ(e.what(), "Online service is not configured");
    }
    // Only the request answered with 500 reached the server; the other two failed before anything
    // was sent.
    EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
}  // namespace ladderfall
