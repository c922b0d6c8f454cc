#pragma once
// The online backend's configuration: which server a request goes to, and the signed-in
// account whose bearer token goes with requests for that account's resources, and only
// those. Read once when the application loads, before the first scene.
//
// The server comes from the text resource "QuorvelBackend" ({"baseUrl": "https://..."}).
// Old builds addressed a fixed legacy server; URLs for it are redirected to the configured
// server. Its address is the setting kLegacyAddressSetting.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Prefs;
class Settings;
struct WebRequest;
}  // namespace engine

namespace ladderfall {

inline constexpr const char* kLegacyAddressSetting = "backend_legacy_address";
inline constexpr std::string_view kDefaultLegacyAddress = "198.51.100.42";

class QuorvelBackend {
public:
    static constexpr int TimeoutSeconds = 5;
    static constexpr const char* kResourceName = "QuorvelBackend";
    static constexpr const char* kAccountNameKey = "Quorvel.AccountName";
    static constexpr const char* kAccountTokenKey = "Quorvel.AccountToken";
    static constexpr const char* kAccountRootKey = "Quorvel.AccountRoot";
    static constexpr const char* kOfflineKey = "Quorvel.Offline";

    /// The configured server, without a trailing "/"; "" when none is configured.
    static inline std::string BaseUrl;
    static inline bool Offline = false;
    static inline std::string AccountName;
    static inline std::string AccountToken;
    static inline std::string AccountRoot;
    /// The legacy server's IPv4 address, from the settings.
    static inline std::string LegacyAddress{kDefaultLegacyAddress};

    static bool Configured() { return !BaseUrl.empty(); }

    /// Reads the configuration resource, the account and the offline flag, and hands the
    /// engine's HTTP client to the transport. Runs once at load time (again for a new engine).
    static void Initialize(engine::Engine& engine);
    /// Keeps the choice in the preferences at once.
    static void SetOffline(bool value);
    /// The URL a request must really use. Throws InvalidOperationError for a URL that is not
    /// absolute, WebError for the legacy server while no server is configured.
    static std::string ResolveUrl(const std::string& url);
    /// "Bearer <token>" for URLs under the account root, else none.
    static std::optional<std::string> Authorization(const std::string& url);
    static void Authorize(engine::WebRequest& request);

    /// The legacy address as the settings give it (the default without settings).
    static std::string legacyAddress(const engine::Settings* settings);

private:
    static inline engine::Prefs* prefs = nullptr;
};

}  // namespace ladderfall
