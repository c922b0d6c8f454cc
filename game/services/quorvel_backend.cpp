/*
 * Keeps the server address, the account and the offline flag in static state, and decides from it
 * where a request goes and whether it carries the token. Initialize fills that state from the text
 * resource, the settings and the preferences, so it comes before the other calls. ResolveUrl then
 * rewrites legacy URLs, and Authorize adds the header where Authorization yields a value.
 */
#include "game/services/quorvel_backend.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "engine/services/text_resources.h"
#include "engine/services/web_request.h"
#include "game/services/quorvel_transport.h"
#include "game/services/service_errors.h"
#include "game/services/service_url.h"

namespace ladderfall {

namespace {

/// An https URL, or http to this machine; anything else is not a server we talk to.
bool acceptableBase(const std::string& url) {
    const auto parsed = ServiceUrl::parse(url);
    return parsed && (parsed->scheme == "https" || (parsed->scheme == "http" && parsed->isLoopback()));
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test comes first because std::equal reads as many characters of text as prefix has.
    // The comparison takes unsigned char since std::tolower is undefined for the negative values a
    // plain char can hold.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

std::string QuorvelBackend::legacyAddress(const engine::Settings* settings) {
    if (settings) {
        const auto& defs = settings->definitions();
        if (std::any_of(defs.begin(), defs.end(), [](const auto& d) { return d.name == kLegacyAddressSetting; }))
            return settings->getString(kLegacyAddressSetting);
    }
    return std::string(kDefaultLegacyAddress);
}

void QuorvelBackend::Initialize(engine::Engine& engine) {
    // Cleared first, so that a second run with a missing, unreadable or unacceptable resource
    // leaves no server configured instead of the previous one.
    BaseUrl.clear();
    LegacyAddress = legacyAddress(engine.settings());
    QuorvelTransport::client = engine.sharedHttpClient();
    if (const auto text = engine.text().load(kResourceName)) {
        try {
            const auto json = nlohmann::json::parse(*text);
            const auto member = json.is_object() ? json.find("baseUrl") : json.end();
            if (member != json.end() && member->is_string()) {
                std::string url = member->get<std::string>();
                if (acceptableBase(url)) {
                    while (!url.empty() && url.back() == '/') url.pop_back();
                    // ResolveUrl adds the one slash between base and path, so a base ending in
                    // "/v1//" is kept ending in "/v1".
                    BaseUrl = url;
                }
            }
        } catch (const std::exception& e) {
            engine.log().write(std::string("Backend configuration unavailable: ") + e.what());
        }
    }
    prefs = &engine.prefs();
    AccountName = prefs->getString(kAccountNameKey);
    AccountToken = prefs->getString(kAccountTokenKey);
    AccountRoot = prefs->getString(kAccountRootKey);
    Offline = prefs->getInt(kOfflineKey) == 1;
}

void QuorvelBackend::SetOffline(bool value) {
    Offline = value;
    // The preferences write their file on every change: the choice is kept at once.
    if (prefs) prefs->setInt(kOfflineKey, value ? 1 : 0);
}

std::string QuorvelBackend::ResolveUrl(const std::string& url) {
    const auto parsed = ServiceUrl::parse(url);
    if (!parsed) throw InvalidOperationError("Invalid service URL");
    // URLs for other hosts pass unchanged even when no server is configured.
    if (parsed->host != LegacyAddress) return url;
    if (!Configured()) throw WebError("Online service is not configured");
    std::string_view path = parsed->pathAndQuery;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Only path and query of the legacy URL survive: with a base ending in "/v1", "//rank?n=5"
    // gives "/v1/rank?n=5" on the configured server.
    return BaseUrl + "/" + std::string(path);
}

std::optional<std::string> QuorvelBackend::Authorization(const std::string& url) {
    if (AccountToken.empty() || AccountRoot.empty()) return std::nullopt;
    // The added slash ends the match at a path boundary: for a root ending in "/u/7", "/u/7/save"
    // gets the token, while "/u/71" does not.
    if (!startsWithIgnoringCase(url, AccountRoot + "/")) return std::nullopt;
    return "Bearer " + AccountToken;
}

void QuorvelBackend::Authorize(engine::WebRequest& request) {
    if (const auto value = Authorization(request.url)) request.setRequestHeader("Authorization", *value);
}

}  // namespace ladderfall
