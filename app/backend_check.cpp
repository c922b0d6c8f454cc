/*
 * Sends one GET for each given URL through the game's backend client and reports each outcome on
 * standard output and in the engine's log. addBackendChecks puts the component on a lasting
 * object, onStart sends the requests, and the replies come back later through callbacks.
 */
#include "app/backend_check.h"

#include <exception>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/services/debug_log.h"
#include "engine/services/web_request.h"
#include "game/services/quorvel_backend.h"
#include "game/services/quorvel_transport.h"

namespace app {

namespace {

void report(engine::Engine& engine, const std::string& line) {
    // Standard output is the page's console in the browser.
    std::cout << line << std::endl;
    engine.log().write(line);
}

}  // namespace

std::string backendCheckLine(const std::string& url, long status, std::size_t bytes, const std::string& error,
                             bool success) {
    std::string line = "backend check GET " + url + ": ";
    if (success) return line + "status " + std::to_string(status) + ", " + std::to_string(bytes) + " bytes";
    line += "failed (status " + std::to_string(status) + ")";
    if (!error.empty()) line += ": " + error;
    return line;
}

void BackendCheck::onStart() {
    for (const std::string& url : urls) {
        engine::WebRequest request;
        request.method = "GET";
        try {
            request.url = ladderfall::QuorvelBackend::ResolveUrl(url);
        } catch (const std::exception& e) {
            // The request was never sent, hence status 0 and 0 bytes; the remaining URLs are still
            // tried.
            report(engine(), backendCheckLine(url, 0, 0, e.what(), false));
            continue;
        }
        // The callback outlives this loop, so it takes the engine's address and its own copy of
        // the URL.
        engine::Engine* owner = &engine();
        ladderfall::QuorvelTransport::Send(
            *this, std::move(request), [owner, url](ladderfall::QuorvelTransport::Response r) {
                // Cancelled only as the game closes: no one to tell.
                if (r.Error == ladderfall::QuorvelTransport::kCancelled) return;
                report(*owner, backendCheckLine(url, static_cast<long>(r.Status), r.Text.size(), r.Error, r.Success()));
            });
    }
}

void addBackendChecks(engine::Engine& engine, const std::vector<std::string>& urls) {
    if (urls.empty()) return;
    engine::SceneObject& o = engine.create("Backend check");
    engine.keepAcrossLoads(o);
    // The list is filled after add returns, so this relies on onStart running later than add.
    o.add<BackendCheck>().urls = urls;
}

}  // namespace app
