/*
 * Sends requests through the installed HTTP client and reads their results back as a Response.
 * Both ways of sending share Create and Read: SendBlocking waits and throws WebError on failure,
 * while Send runs sendSteps on the owner, which polls once a frame and reports every outcome to
 * the callback. The client must be installed first; without it Create throws, which sendSteps
 * turns into a failed Response.
 */
#include "game/services/quorvel_transport.h"

#include <exception>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/services/http_client.h"
#include "engine/services/web_request.h"
#include "game/services/quorvel_backend.h"
#include "game/services/service_errors.h"

namespace ladderfall {

namespace {

// The client takes milliseconds: 5 s * 1000 = 5000.
constexpr int kTimeoutMs = QuorvelBackend::TimeoutSeconds * 1000;

/// Calls `completed` once: with the outcome, or with kCancelled when the sequence is torn
/// down before one.
class CompletionOnce {
public:
    explicit CompletionOnce(std::function<void(QuorvelTransport::Response)> completed)
        : completed_(std::move(completed)) {}
    // A copy would hold the callback as well and call it a second time from its own destructor.
    CompletionOnce(const CompletionOnce&) = delete;
    CompletionOnce& operator=(const CompletionOnce&) = delete;
    // After a reported outcome completed_ is empty and complete returns at once, so kCancelled
    // gets through only when nothing was reported. Exceptions are stopped here because one that
    // leaves a destructor ends the program.
    ~CompletionOnce() {
        QuorvelTransport::Response cancelled;
        cancelled.Error = QuorvelTransport::kCancelled;
        try {
            complete(std::move(cancelled));
        } catch (...) {
            // A callback that throws while its owner is being torn down has no one to tell.
        }
    }
    void complete(QuorvelTransport::Response response) {
        if (!completed_) return;
        // Emptied before the call, so that a callback that throws or leads back here is not run
        // again by the destructor.
        auto call = std::exchange(completed_, {});
        call(std::move(response));
    }

private:
    std::function<void(QuorvelTransport::Response)> completed_;
};

/// Cancels the transfer however the sequence ends; the request is disposed after.
struct CancelOnExit {
    engine::HttpRequest* native;
    ~CancelOnExit() {
        if (native) native->cancel();
    }
};

QuorvelTransport::Response failure(std::string error) {
    QuorvelTransport::Response r;
    r.Error = std::move(error);
    return r;
}

// Request and callback are taken by value because the sequence's frame outlives the call to Send
// that made it; the engine is held by reference and must outlive the frame.
engine::Sequence sendSteps(engine::Engine& engine, engine::WebRequest request,
                           std::function<void(QuorvelTransport::Response)> completed) {
    CompletionOnce done(std::move(completed));
    std::unique_ptr<engine::HttpRequest> native;
    try {
        const std::string contentType = request.requestHeader("Content-Type");
        native = QuorvelTransport::Create(request.method, request.url,
                                          request.uploadBody.empty() ? std::nullopt : std::optional(request.uploadBody),
                                          contentType.empty() ? std::nullopt : std::optional(contentType));
    } catch (const std::exception& e) {
        // An exception with empty text would leave Error empty and the failure without a reason,
        // so the general text takes its place.
        done.complete(failure(e.what()[0] ? e.what() : QuorvelTransport::kUnableToStart));
        co_return;
    } catch (...) {
        done.complete(failure(QuorvelTransport::kUnableToStart));
        co_return;
    }
    // Declared after native and therefore destroyed before it: cancel still finds a live request.
    // done was declared first and goes last, so a cancellation is reported after the transfer has
    // been stopped and disposed.
    const CancelOnExit cancel{native.get()};
    const double deadline = engine.time().realtimeSinceStartup + QuorvelBackend::TimeoutSeconds;
    for (;;) {
        // Looked at before the deadline, so a finished request counts even in a late frame: with a
        // deadline at 12 s and a frame at 12.3 s, its answer is read and not reported as a
        // time-out.
        if (native->isDone()) {
            done.complete(QuorvelTransport::Read(*native));
            co_return;
        }
        if (engine.time().realtimeSinceStartup >= deadline) {
            done.complete(failure(QuorvelTransport::kTimedOut));
            co_return;
        }
        co_await engine::nextFrame();
    }
}

}  // namespace

std::unique_ptr<engine::HttpRequest> QuorvelTransport::Create(const std::string& method, const std::string& url,
                                                              const std::optional<std::string>& data,
                                                              const std::optional<std::string>& contentType) {
    if (!client) throw WebError(kUnableToStart);
    engine::HttpRequestParams params;
    params.method = method;
    params.url = url;
    params.body = data.value_or("");
    params.contentType = contentType.value_or("");
    // Worked out here for both ways of sending, from the URL and the account. sendSteps passes on
    // only method, URL, body and content type from its WebRequest.
    params.authorization = QuorvelBackend::Authorization(url).value_or("");
    params.timeoutMs = kTimeoutMs;
    try {
        return client->start(params);
    } catch (const std::exception& e) {
        // Whatever standard exception the client throws becomes a WebError, so callers of Create
        // have one type to catch.
        throw WebError(e.what());
    }
}

QuorvelTransport::Response QuorvelTransport::Read(const engine::HttpRequest& native) {
    Response r;
    r.Status = native.status();
    r.Text = native.body();
    r.Error = native.error();
    return r;
}

std::string QuorvelTransport::SendBlocking(const std::string& method, const std::string& url,
                                           const std::optional<std::string>& data,
                                           const std::optional<std::string>& contentType) {
    const auto native = Create(method, url, data, contentType);
    native->await(kTimeoutMs);
    const Response response = Read(*native);
    // The client's error text goes before the status: a 503 without error text gives "HTTP status
    // 503".
    if (!response.Success())
        throw WebError(!response.Error.empty() ? response.Error : "HTTP status " + std::to_string(response.Status));
    return response.Text;
}

engine::SequenceHandle QuorvelTransport::Send(engine::Component& owner, engine::WebRequest request,
                                              std::function<void(Response)> completed) {
    return owner.start(sendSteps(owner.engine(), std::move(request), std::move(completed)));
}

}  // namespace ladderfall
