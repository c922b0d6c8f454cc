#include "engine/services/fetch_http_client.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr unsigned short kReadyStateDone = 4;
// What Emscripten writes as the status of a fetch it closes in flight.
constexpr unsigned short kClosedInFlight = 0xFFFF;

// Closing an Emscripten fetch in flight frees it but leaves its XMLHttpRequest running, whose
// late answer would then be written into freed memory: the request is aborted first.
EM_JS(void, ladderfallAbortFetch, (unsigned id), {
    var xhr = Fetch.xhrs[id - 1];
    if (xhr) xhr.abort();
});

}  // namespace

struct FetchHttpClient::Core {
    std::unordered_set<Transfer*> running;
};

struct FetchHttpClient::Transfer {
    std::shared_ptr<Core> core;
    emscripten_fetch_t* fetch = nullptr;
    std::string requestBody;  // the fetch reads it from here
    double startedMs = 0;
    int timeoutMs = 0;

    bool done = false;
    long status = 0;
    std::string body;
    std::string error;

    explicit Transfer(std::shared_ptr<Core> c) : core(std::move(c)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { finish(0, "", HttpRequest::kRequestCancelled); }

    void finish(long s, std::string b, std::string e) {
        if (done) return;
        done = true;
        status = s;
        body = std::move(b);
        error = std::move(e);
        if (emscripten_fetch_t* f = std::exchange(fetch, nullptr)) {
            if (f->readyState != kReadyStateDone) ladderfallAbortFetch(f->id);
            emscripten_fetch_close(f);  // its error callback, if it calls one, finds the transfer done
        }
        core->running.erase(this);
    }

    bool pastDeadline() const { return emscripten_get_now() - startedMs >= timeoutMs; }

    static Transfer* of(emscripten_fetch_t* f) { return static_cast<Transfer*>(f->userData); }

    static void succeeded(emscripten_fetch_t* f) {
        Transfer* t = of(f);
        if (t->done) return;
        t->finish(f->status, std::string(f->data ? f->data : "", static_cast<std::size_t>(f->numBytes)), "");
    }

    static void failed(emscripten_fetch_t* f) {
        Transfer* t = of(f);
        if (t->done || f->status == kClosedInFlight) return;
        if (f->status != 0) {
            // An answer with a failing status: the status and its body, as any other answer.
            t->finish(f->status, std::string(f->data ? f->data : "", static_cast<std::size_t>(f->numBytes)), "");
        } else {
            // No answer. The browser tells a time-out from a failed connection only by when it
            // comes: its own timer fires no earlier than the time-out.
            t->finish(0, "", t->pastDeadline() ? HttpRequest::kRequestTimedOut : kConnectionFailed);
        }
    }
};

class FetchHttpClient::Request final : public HttpRequest {
public:
    explicit Request(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    bool await(int milliseconds) override {
        Transfer& t = *transfer_;
        if (t.done) return true;
        if (t.pastDeadline()) {
            t.finish(0, "", kRequestTimedOut);
        } else if (milliseconds > 0) {
            t.finish(0, "", kCannotWait);
        }
        return t.done;
    }
    bool isDone() const override { return transfer_->done; }
    long status() const override { return transfer_->status; }
    std::string body() const override { return transfer_->body; }
    std::string error() const override { return transfer_->error; }
    void cancel() override { transfer_->finish(0, "", kRequestCancelled); }

private:
    std::unique_ptr<Transfer> transfer_;
};

FetchHttpClient::FetchHttpClient() : core_(std::make_shared<Core>()) {}

FetchHttpClient::~FetchHttpClient() {
    // Each finish takes its transfer out of the set.
    while (!core_->running.empty()) (*core_->running.begin())->finish(0, "", HttpRequest::kRequestCancelled);
}

std::unique_ptr<HttpRequest> FetchHttpClient::start(const HttpRequestParams& params) {
    if (!hasHttpScheme(params.url)) throw std::invalid_argument("not an http or https URL");
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    if (params.method.empty() || params.method.size() >= sizeof(attr.requestMethod))
        throw std::invalid_argument("not an HTTP method: " + params.method);
    std::memcpy(attr.requestMethod, params.method.c_str(), params.method.size() + 1);

    auto t = std::make_unique<Transfer>(core_);
    t->requestBody = params.body;
    t->timeoutMs = params.timeoutMs;
    // The answer in memory, and never from or into the browser's cache of downloads.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(0, params.timeoutMs));
    attr.userData = t.get();
    attr.onsuccess = &Transfer::succeeded;
    attr.onerror = &Transfer::failed;
    // Only the caller's headers: the fetch copies them as it starts.
    std::vector<const char*> headers;
    if (!params.contentType.empty()) headers.insert(headers.end(), {"Content-Type", params.contentType.c_str()});
    if (!params.authorization.empty()) headers.insert(headers.end(), {"Authorization", params.authorization.c_str()});
    headers.push_back(nullptr);
    attr.requestHeaders = headers.data();
    if (!t->requestBody.empty()) {
        attr.requestData = t->requestBody.data();
        attr.requestDataSize = t->requestBody.size();
    }

    t->startedMs = emscripten_get_now();
    core_->running.insert(t.get());
    // The request goes out on the event loop; an answer or failure comes back on a later one.
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, params.url.c_str());
    if (!fetch) {
        core_->running.erase(t.get());
        t->done = true;
        throw std::runtime_error("the browser cannot start the request");
    }
    if (t->done) {
        emscripten_fetch_close(fetch);  // it failed as it started, and said so already
    } else {
        t->fetch = fetch;
    }
    return std::make_unique<Request>(std::move(t));
}

}  // namespace engine
