/*
 * Runs HTTP transfers on one worker thread that drives the libcurl multi handle, while callers
 * hold a request object to wait on, read or cancel. start configures an easy handle and queues it
 * in the core; the worker picks it up, runs it and publishes the result under the core's mutex,
 * waking the waiters. Cancelling or timing out publishes a result from the caller's side and
 * queues the transfer for the worker to detach. Whichever side finishes a transfer first decides
 * its result. While the worker runs, other threads only wake the multi handle.
 */
#include "engine/services/curl_http_client.h"

#include <curl/curl.h>
#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Global initialisation succeeds once per process. If it throws, call_once leaves the flag unset
// and the next client tries again.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
    });
}

// libcurl treats a returned count that differs from what it offered as an error and ends the
// transfer, so the full size goes back.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

/// One transfer: set up on the caller's thread, run and finished on the worker.
struct CurlHttpClient::Transfer {
    // Also the transfer's key in the worker's map. It must have left the multi handle before the
    // destructor cleans it up, so the worker removes it before letting go of its last reference.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl keeps only a pointer to the request body, so the bytes have to live as long as the
    // transfer.
    std::string requestBody;
    std::string received;  // the worker's alone until the transfer is finished
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Clock::time_point deadline;

    // Guarded by the core's mutex.
    bool done = false;
    bool abandoned = false;  // cancelled or timed out before the worker finished it
    long status = 0;
    std::string body;
    std::string error;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct CurlHttpClient::Core {
    Options options;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::shared_ptr<Transfer>> incoming;
    std::vector<std::shared_ptr<Transfer>> abandoned;
    bool stopping = false;
    std::thread worker;

    void run();
    /// Under the mutex.
    void finish(Transfer& t, long status, std::string body, std::string error) {
        // The first result stays: if a cancel gets in just before the worker completes the
        // transfer, the worker's late result is dropped.
        if (t.done) return;
        t.done = true;
        t.status = status;
        t.body = std::move(body);
        t.error = std::move(error);
        finished.notify_all();
    }
    /// Marks a transfer done from the caller's side; the worker lets go of it later.
    void abandon(const std::shared_ptr<Transfer>& t, const char* why) {
        {
            std::lock_guard lock(mutex);
            if (t->done) return;
            finish(*t, 0, "", why);
            t->abandoned = true;
            abandoned.push_back(t);
            // Under the mutex: the worker clears the handle only after it has stopped taking work.
            if (multi) curl_multi_wakeup(multi);
        }
    }
};

void CurlHttpClient::Core::run() {
    // A connection the server has closed may still be written to (a TLS goodbye when a
    // transfer is cancelled): that must be an error on this thread, not the end of the game.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::map<CURL*, std::shared_ptr<Transfer>> running;
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> added, dropped;
        bool stop = false;
        {
            std::lock_guard lock(mutex);
            added.swap(incoming);
            dropped.swap(abandoned);
            stop = stopping;
            // A transfer cancelled before the worker saw it sits in both lists. Dropping it here
            // means it never starts, and the erase below finds nothing for it.
            std::erase_if(added, [](const auto& t) { return t->abandoned; });
        }
        for (auto& t : added) {
            curl_multi_add_handle(multi, t->easy);
            running.emplace(t->easy, t);
        }
        for (auto& t : dropped) {
            if (running.erase(t->easy)) curl_multi_remove_handle(multi, t->easy);
        }
        if (stop) break;

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Read before the handle is removed, since curl_multi_remove_handle invalidates the
            // message.
            const CURLcode code = message->data.result;
            auto it = running.find(easy);
            if (it == running.end()) continue;
            // This copy keeps the transfer, and with it the easy handle, alive once the map entry
            // is gone.
            auto t = it->second;
            running.erase(it);
            curl_multi_remove_handle(multi, easy);
            long status = 0;
            std::string error;
            if (code == CURLE_OK) {
                // A completed exchange counts as success whatever the server answered: a 404 gives
                // status 404, its body and an empty error.
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                error = HttpRequest::kRequestTimedOut;
            } else {
                error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
            }
            std::lock_guard lock(mutex);
            finish(*t, status, code == CURLE_OK ? std::move(t->received) : std::string(), std::move(error));
        }
        // Sleeps until a socket is ready, a libcurl timer is due or a wakeup arrives, for at most
        // 1000 ms. A wakeup sent before the wait begins makes it return at once, so work queued in
        // between is picked up promptly.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Held through the cleanup so that abandon sees either a usable multi handle or null. Started
    // and still queued transfers both get a result, so no await is left waiting on them.
    std::lock_guard lock(mutex);
    for (auto& [easy, t] : running) {
        curl_multi_remove_handle(multi, easy);
        finish(*t, 0, "", HttpRequest::kRequestCancelled);
    }
    for (auto& t : incoming) finish(*t, 0, "", HttpRequest::kRequestCancelled);
    incoming.clear();
    // The kept connections close here, on the thread that ignores a closed peer.
    curl_multi_cleanup(multi);
    multi = nullptr;
}

class CurlHttpClient::Request final : public HttpRequest {
public:
    Request(std::shared_ptr<Core> core, std::shared_ptr<Transfer> transfer)
        : core_(std::move(core)), transfer_(std::move(transfer)) {}
    ~Request() override { cancel(); }

    bool await(int milliseconds) override {
        const auto until = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
        {
            std::unique_lock lock(core_->mutex);
            core_->finished.wait_until(lock, until, [&] { return transfer_->done; });
            if (transfer_->done) return true;
            // With a timeout of 5000 ms, await(100) returns false while the deadline lies ahead.
            // Once it has passed, the transfer is marked as timed out and await returns true, even
            // if the worker has not noticed yet.
            if (Clock::now() < transfer_->deadline) return false;
        }
        // The lock is released by now, because abandon takes the same mutex. If the worker
        // finished in the gap, abandon leaves that result in place.
        core_->abandon(transfer_, kRequestTimedOut);
        return true;
    }
    bool isDone() const override {
        std::lock_guard lock(core_->mutex);
        return transfer_->done;
    }
    long status() const override {
        std::lock_guard lock(core_->mutex);
        return transfer_->status;
    }
    std::string body() const override {
        std::lock_guard lock(core_->mutex);
        return transfer_->body;
    }
    std::string error() const override {
        std::lock_guard lock(core_->mutex);
        return transfer_->error;
    }
    void cancel() override { core_->abandon(transfer_, kRequestCancelled); }

private:
    std::shared_ptr<Core> core_;
    std::shared_ptr<Transfer> transfer_;
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : core_(std::make_shared<Core>()) {
    initCurlOnce();
    core_->options = std::move(options);
    core_->multi = curl_multi_init();
    if (!core_->multi) throw std::runtime_error("libcurl cannot make a transfer set");
    core_->worker = std::thread([core = core_.get()] { core->run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
        if (core_->multi) curl_multi_wakeup(core_->multi);
    }
    // Requests may outlive the client: they share the core, and the worker has given each one a
    // result before the join returns.
    core_->worker.join();
}

std::unique_ptr<HttpRequest> CurlHttpClient::start(const HttpRequestParams& params) {
    if (!hasHttpScheme(params.url)) throw std::invalid_argument("not an http or https URL");
    auto t = std::make_shared<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("libcurl cannot make a transfer");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, params.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(params.timeoutMs));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(params.timeoutMs));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!core_->options.caFile.empty()) {
        curl_easy_setopt(e, CURLOPT_CAINFO, core_->options.caFile.c_str());
        // Clears the default certificate directory too, which could otherwise still be trusted
        // beside the file.
        curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->received);

    // No "Expect: 100-continue" round trip before a body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (!params.contentType.empty())
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + params.contentType).c_str());
    if (!params.authorization.empty())
        t->headers = curl_slist_append(t->headers, ("Authorization: " + params.authorization).c_str());
    t->requestBody = params.body;
    if (params.method == "GET" && params.body.empty()) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (params.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // Also serves a GET that has a body. POSTFIELDS makes the method POST, and CUSTOMREQUEST
        // then replaces just its name. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
        if (params.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, params.method.c_str());
        // libcurl would name a form type of its own; only the caller's is sent.
        if (params.contentType.empty()) t->headers = curl_slist_append(t->headers, "Content-Type:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    t->deadline = Clock::now() + std::chrono::milliseconds(params.timeoutMs);

    {
        std::lock_guard lock(core_->mutex);
        if (core_->stopping) throw std::runtime_error("the HTTP client has stopped");
        core_->incoming.push_back(t);
        curl_multi_wakeup(core_->multi);
    }
    return std::make_unique<Request>(core_, t);
}

}  // namespace engine
