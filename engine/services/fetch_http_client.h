#pragma once
// The page's HTTP(S) client, on Emscripten's fetch (an XMLHttpRequest underneath): a request
// runs on the browser's event loop between frames, with its time-out in the browser's hands,
// and reports to the game only through isDone(), status(), body() and error(), as the
// desktop's client does. A page has one thread and must never stop it, so await() does not
// wait: a request that is not done when it is awaited for a while ends with kCannotWait (a
// caller that must block gets a clear error, not a frozen page); await(0) only looks.
//
// What the browser decides for itself: a server of another origin must allow the page's
// requests (CORS, with a preflight for an Authorization header or a form type), the browser
// follows redirects itself, and it tells the page no more about a failed connection than
// that it failed.

#include <memory>
#include <string>

#include "engine/services/http_client.h"

namespace engine {

class FetchHttpClient final : public HttpClient {
public:
    static constexpr const char* kCannotWait = "A page cannot wait for a request; send it without blocking";
    static constexpr const char* kConnectionFailed = "Connection failed";

    FetchHttpClient();
    /// Cancels whatever is still running.
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    /// Takes http and https URLs only.
    std::unique_ptr<HttpRequest> start(const HttpRequestParams& params) override;

private:
    struct Core;
    struct Transfer;
    class Request;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
