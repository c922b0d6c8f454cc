/*
 * Checks how the online service is configured, addressed and authorised. Initialize reads the base
 * address from a text resource and the account and offline flag from the preferences; ResolveUrl
 * then moves legacy addresses onto that base, and Authorization decides which URLs carry the
 * account's token. These values are static and outlast a test's engine, so each test calls
 * Initialize on its own harness before it reads them.
 */
#include "game/services/quorvel_backend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/headless/harness.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "engine/services/text_resources.h"
#include "engine/services/web_request.h"
#include "game/services/service_errors.h"

namespace ladderfall {
namespace {

// A resource text and the base address it must give; an empty address means that the text was
// refused and the backend counts as not configured.
struct BaseCase {
    std::string resource;
    std::string baseUrl;
};

class QuorvelBackendConfiguration : public ::testing::TestWithParam<BaseCase> {};

TEST_P(QuorvelBackendConfiguration, TakesHttpsOrLoopbackHttpWithoutTrailingSlashes) {
    engine::Harness h;
    h.engine().text().add("QuorvelBackend", GetParam().resource);
    QuorvelBackend::Initialize(h.engine());
    EXPECT_EQ(QuorvelBackend::BaseUrl, GetParam().baseUrl);
    EXPECT_EQ(QuorvelBackend::Configured(), !GetParam().baseUrl.empty());
    // A refused address, a number in place of a string or an array at the top level is still
    // readable JSON, so none of them is logged as an unavailable configuration.
    EXPECT_FALSE(h.logged("Backend configuration unavailable"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuorvelBackendConfiguration,
    ::testing::Values(BaseCase{R"({"baseUrl": "https://api.ladderfall.example"})", "https://api.ladderfall.example"},
                      BaseCase{R"({"baseUrl": "https://api.ladderfall.example/v2///"})",
                               "https://api.ladderfall.example/v2"},
                      BaseCase{R"({"baseUrl": "HTTPS://api.ladderfall.example/"})", "HTTPS://api.ladderfall.example"},
                      BaseCase{R"({"baseUrl": "http://api.ladderfall.example"})", ""},
                      BaseCase{R"({"baseUrl": "http://10.0.0.5:8080"})", ""},
                      BaseCase{R"({"baseUrl": "http://127.0.0.1:8080/"})", "http://127.0.0.1:8080"},
                      BaseCase{R"({"baseUrl": "http://127.4.5.6"})", "http://127.4.5.6"},
                      BaseCase{R"({"baseUrl": "http://localhost:9000"})", "http://localhost:9000"},
                      BaseCase{R"({"baseUrl": "http://[::1]:9000/"})", "http://[::1]:9000"},
                      BaseCase{R"({"baseUrl": "ftp://127.0.0.1/files"})", ""},
                      BaseCase{R"({"baseUrl": "api.ladderfall.example"})", ""}, BaseCase{R"({"baseUrl": ""})", ""},
                      BaseCase{R"({"baseUrl": 42})", ""}, BaseCase{R"({"base": "https://api.ladderfall.example"})", ""},
                      BaseCase{R"(["https://api.ladderfall.example"])", ""}));

TEST(QuorvelBackend, AnUnreadableConfigurationIsLoggedAndLeavesTheServerUnset) {
    engine::Harness h;
    // The closing brace is left out, so the text cannot be parsed.
    h.engine().text().add("QuorvelBackend", R"({"baseUrl": "https://api.ladderfall.example")");
    // A value from an earlier configuration must not survive a failed read, or requests would go
    // on to the old server.
    QuorvelBackend::BaseUrl = "https://left.over";
    QuorvelBackend::Initialize(h.engine());
    EXPECT_EQ(QuorvelBackend::BaseUrl, "");
    ASSERT_FALSE(h.log().empty());
    // rfind gives 0 here when the line begins with this prefix; the reason that follows it is not
    // compared.
    EXPECT_EQ(h.log().back().rfind("Backend configuration unavailable: ", 0), 0u) << h.log().back();
}

TEST(QuorvelBackend, NoConfigurationAtAllIsQuiet) {
    engine::Harness h;
    QuorvelBackend::Initialize(h.engine());
    // A missing resource counts as not configured and, unlike one that cannot be parsed, writes
    // nothing to the log.
    EXPECT_FALSE(QuorvelBackend::Configured());
    EXPECT_TRUE(h.log().empty());
}

TEST(QuorvelBackend, ReadsTheAccountAndTheOfflineFlagFromThePreferences) {
    engine::Harness h;
    QuorvelBackend::Initialize(h.engine());
    // With nothing stored, the strings come out empty and the flag false, which also clears
    // whatever an earlier test left in the static fields.
    EXPECT_EQ(QuorvelBackend::AccountName, "");
    EXPECT_EQ(QuorvelBackend::AccountToken, "");
    EXPECT_EQ(QuorvelBackend::AccountRoot, "");
    EXPECT_FALSE(QuorvelBackend::Offline);

    auto& prefs = h.engine().prefs();
    prefs.setString("Quorvel.AccountName", "骑士");
    prefs.setString("Quorvel.AccountToken", "tok-123");
    prefs.setString("Quorvel.AccountRoot", "https://api.ladderfall.example/accounts/7");
    // Just a stored 1 means offline. 2 gives false, so the flag is an exact comparison and not a
    // test for non-zero.
    for (const auto& [stored, offline] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        prefs.setInt("Quorvel.Offline", stored);
        // The fields are filled by Initialize, so each newly stored value has to be read again
        // before it shows.
        QuorvelBackend::Initialize(h.engine());
        EXPECT_EQ(QuorvelBackend::Offline, offline) << stored;
    }
    EXPECT_EQ(QuorvelBackend::AccountName, "骑士");
    EXPECT_EQ(QuorvelBackend::AccountToken, "tok-123");
    EXPECT_EQ(QuorvelBackend::AccountRoot, "https://api.ladderfall.example/accounts/7");
}

TEST(QuorvelBackend, SetOfflineIsKeptInThePreferencesFileAtOnce) {
    engine::Harness h;
    QuorvelBackend::Initialize(h.engine());
    const auto file = h.engine().prefs().file();
    ASSERT_FALSE(file.empty());
    for (const auto& [value, stored] : {std::pair{true, 1}, std::pair{false, 0}}) {
        QuorvelBackend::SetOffline(value);
        EXPECT_EQ(QuorvelBackend::Offline, value);
        // A second Prefs on the same file sees what has reached the disk, not what the engine's
        // own copy holds. The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(engine::Prefs(file).getInt("Quorvel.Offline", -1), stored);
    }
}

class QuorvelBackendUrls : public ::testing::Test {
protected:
    void SetUp() override {
        settings.define({"backend_legacy_address", std::string("203.0.113.9"), "", false, {}});
        h.engine().setSettings(&settings);
        // Initialize drops the trailing slash, so a redirected path follows the host after a
        // single slash.
        h.engine().text().add("QuorvelBackend", R"({"baseUrl": "https://api.ladderfall.example/"})");
        QuorvelBackend::Initialize(h.engine());
    }
    // Declared before h, so the settings outlive the engine that holds a pointer to them.
    engine::Settings settings;
    engine::Harness h;
};

TEST_F(QuorvelBackendUrls, TheLegacyServerIsRedirectedAndEveryOtherHostPassesUnchanged) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://203.0.113.9/api/login?name=a&b=2", "https://api.ladderfall.example/api/login?name=a&b=2"},
        {"https://203.0.113.9:8443//twice/slashed", "https://api.ladderfall.example/twice/slashed"},
        {"http://203.0.113.9", "https://api.ladderfall.example/"},
        {"http://203.0.113.9/page#part", "https://api.ladderfall.example/page"},
        {"http://203.0.113.90/api", "http://203.0.113.90/api"},
        {"http://198.51.100.42/api", "http://198.51.100.42/api"},
        {"https://cdn.ladderfall.example/203.0.113.9/x", "https://cdn.ladderfall.example/203.0.113.9/x"},
        {"http://127.0.0.1:8080/x?y=1", "http://127.0.0.1:8080/x?y=1"},
    };
    for (const auto& [url, resolved] : cases) EXPECT_EQ(QuorvelBackend::ResolveUrl(url), resolved) << url;
}

TEST_F(QuorvelBackendUrls, ABadUrlAndAnUnconfiguredServerAreErrors) {
    // Each of these lacks a scheme, a host or both; mailto has a scheme but names no host in the
    // form a web URL needs.
    for (const char* url : {"/api/login", "api.ladderfall.example/login", "", "https://", "mailto:x@y.z"}) {
        try {
            QuorvelBackend::ResolveUrl(url);
            // Reached when no error was raised; without it a call that simply returned would pass
            // unnoticed.
            ADD_FAILURE() << url;
        } catch (const InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "Invalid service URL");
        }
    }
    // This replaces the resource from SetUp with one that has no base address. A legacy URL then
    // has nowhere to go and raises WebError, while another host needs no base and still passes
    // through.
    h.engine().text().add("QuorvelBackend", "{}");
    QuorvelBackend::Initialize(h.engine());
    try {
        QuorvelBackend::ResolveUrl("http://203.0.113.9/api/login");
        ADD_FAILURE();
    } catch (const WebError& e) {
        EXPECT_STREQ(e.what(), "Online service is not configured");
    }
    EXPECT_EQ(QuorvelBackend::ResolveUrl("https://other.example/a"), "https://other.example/a");
}

TEST(QuorvelBackend, TheTokenGoesOnlyToUrlsUnderTheAccountRoot) {
    engine::Harness h;
    h.engine().prefs().setString("Quorvel.AccountToken", "tok-123");
    h.engine().prefs().setString("Quorvel.AccountRoot", "https://api.ladderfall.example/accounts/knight7");
    QuorvelBackend::Initialize(h.engine());
    // The root is matched as a prefix followed by a slash, without regard to case. So
    // knight7/saves gets the token, but knight77/saves, knight7.evil.example and the bare root do
    // not. Scheme and host belong to the prefix too, so http or another host fails.
    const std::pair<const char*, bool> cases[] = {
        {"https://api.ladderfall.example/accounts/knight7/saves", true},
        {"https://api.ladderfall.example/accounts/knight7/", true},
        {"HTTPS://API.LADDERFALL.EXAMPLE/Accounts/KNIGHT7/saves?x=1", true},
        {"https://api.ladderfall.example/accounts/knight7", false},
        {"https://api.ladderfall.example/accounts/knight77/saves", false},
        {"https://api.ladderfall.example/accounts/knight7.evil.example/x", false},
        {"https://api.ladderfall.example/accounts/other/saves", false},
        {"https://evil.example/accounts/knight7/saves", false},
        {"http://api.ladderfall.example/accounts/knight7/saves", false},
    };
    for (const auto& [url, authorised] : cases) {
        const auto value = QuorvelBackend::Authorization(url);
        EXPECT_EQ(value.has_value(), authorised) << url;
        if (value) {
            EXPECT_EQ(*value, "Bearer tok-123");
        }
        engine::WebRequest request;
        request.url = url;
        QuorvelBackend::Authorize(request);
        // Authorize has to agree with Authorization for the same URL; a header that was not set
        // reads back as an empty string.
        EXPECT_EQ(request.requestHeader("Authorization"), authorised ? "Bearer tok-123" : "") << url;
    }
}

TEST(QuorvelBackend, NoTokenOrNoRootAuthorisesNothing) {
    // Each pair leaves out one half of the account, since a token and a root are both needed.
    for (const auto& [token, root] : {std::pair{"tok", ""}, std::pair{"", "https://api.ladderfall.example/a"}}) {
        engine::Harness h;
        h.engine().prefs().setString("Quorvel.AccountToken", token);
        h.engine().prefs().setString("Quorvel.AccountRoot", root);
        QuorvelBackend::Initialize(h.engine());
        EXPECT_FALSE(QuorvelBackend::Authorization("https://api.ladderfall.example/a/b").has_value());
        // Guards the empty root: joined with a slash it would be just "/", which is a prefix of
        // "/b".
        EXPECT_FALSE(QuorvelBackend::Authorization("/b").has_value());
    }
}

}  // namespace
}  // namespace ladderfall
