// The backend client against a server on the loopback address. A GET of the old builds'
// server, resolved to the configured server, authorised for the signed-in account and read
// back, should take under 2 ms (median) over loopback; a frame in which a sent request is
// still waiting should cost under 1 µs more than a frame without it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/headless/harness.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/desktop_store_login.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "engine/services/text_resources.h"
#include "engine/services/web_request.h"
#include "game/services/http.h"
#include "game/services/quorvel_backend.h"
#include "game/services/quorvel_transport.h"
#include "game/services/start_up.h"
#include "tests/support/local_http_server.h"

namespace {

using ladderfall::QuorvelBackend;
using Server = testing_support::LocalHttpServer;

constexpr const char* kLegacy = "203.0.113.9";

/// An engine whose backend is the local server, with an account signed in under /accounts/k.
struct Backend {
    Server server;
    engine::Settings settings;
    engine::Harness harness;

    explicit Backend(Server::Scheme scheme) : server(scheme) {
        engine::CurlHttpClient::Options options;
        if (scheme == Server::Scheme::Https) options.caFile = server.certificateFile();
        harness.engine().setHttpClient(std::make_shared<engine::CurlHttpClient>(options));
        settings.define({ladderfall::kLegacyAddressSetting, std::string(kLegacy), "", false, {}});
        harness.engine().setSettings(&settings);
        harness.engine().text().add(QuorvelBackend::kResourceName, R"({"baseUrl": ")" + server.url("/") + R"("})");
        harness.engine().prefs().setString(QuorvelBackend::kAccountRootKey, server.url("/accounts/k"));
        harness.engine().prefs().setString(QuorvelBackend::kAccountTokenKey, "tok-9");
        QuorvelBackend::Initialize(harness.engine());
    }
    ~Backend() { ladderfall::QuorvelTransport::client.reset(); }
};

void GetResolvedAuthorisedAndRead(benchmark::State& state) {
    Backend backend(state.range(0) ? Server::Scheme::Https : Server::Scheme::Http);
    backend.server.route("/accounts/k/saves", Server::answer(200, std::string(512, 'x')));
    const std::string url = std::string("http://") + kLegacy + "/accounts/k/saves";
    for (auto _ : state) benchmark::DoNotOptimize(ladderfall::HTTP::GetHttpResponse(url));
    state.SetLabel(state.range(0) ? "https" : "http");
}
BENCHMARK(GetResolvedAuthorisedAndRead)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

class Owner : public engine::Component {};

/// A frame of an engine with `range(0)` requests waiting on a server that never answers.
/// Frames take no real time, so the 5 s deadline never comes.
void FrameWithWaitingSends(benchmark::State& state) {
    Backend backend(Server::Scheme::Http);
    backend.server.route("/stall", Server::stall());
    engine::Engine& e = backend.harness.engine();
    auto& owner = e.create("Sender").add<Owner>();
    int completions = 0;
    for (int i = 0; i < state.range(0); ++i) {
        engine::WebRequest request;
        request.url = backend.server.url("/stall");
        ladderfall::QuorvelTransport::Send(owner, request, [&completions](auto) { ++completions; });
    }
    e.step(0);
    for (auto _ : state) e.step(0);
    if (completions != 0) state.SkipWithError("a waiting request completed");
    state.counters["waiting"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithWaitingSends)->Arg(0)->Arg(1)->Arg(100);

/// What start-up adds before the first scene: the HTTP client and the store login stand-in
/// made, the backend's configuration read and the store login's start begun.
void LoadTimeSteps(benchmark::State& state) {
    for (auto _ : state) {
        engine::Harness harness;
        harness.engine().text().add(QuorvelBackend::kResourceName, R"({"baseUrl": "https://api.ladderfall.example"})");
        harness.engine().text().add("QuorvelTap.local", R"({"clientId": "a", "clientToken": "b"})");
        harness.engine().setHttpClient(std::make_shared<engine::CurlHttpClient>());
        harness.engine().setStoreLogin(std::make_shared<engine::DesktopStoreLogin>());
        ladderfall::prepareOnlineServices(harness.engine());
        benchmark::DoNotOptimize(QuorvelBackend::BaseUrl);
        ladderfall::QuorvelTransport::client.reset();
    }
}
BENCHMARK(LoadTimeSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
