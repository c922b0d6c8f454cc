#pragma once
// Sends the backend's requests through the platform's HTTP(S) client with the backend's
// 5 s time-out: blocking for callers that may wait, or as a per-frame sequence that never
// blocks the frame and always reports back exactly once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/sequence.h"

namespace engine {
class Component;
class HttpClient;
class HttpRequest;
struct WebRequest;
}  // namespace engine

namespace ladderfall {

class QuorvelTransport {
public:
    struct Response {
        std::int64_t Status = 0;  ///< 0 when no answer arrived
        std::string Text;
        std::string Error;
        bool Success() const { return Status >= 200 && Status <= 299 && Error.empty(); }
    };

    static constexpr const char* kUnableToStart = "Unable to start HTTPS";
    static constexpr const char* kTimedOut = "Request timed out";
    /// What `Send` reports when its owner goes away before an answer.
    static constexpr const char* kCancelled = "Request cancelled";

    /// The client requests go through; QuorvelBackend::Initialize installs the engine's.
    static inline std::shared_ptr<engine::HttpClient> client;

    /// Starts the native request, with the Authorization the account allows for the URL.
    /// Throws WebError when no client is installed or the request cannot start.
    static std::unique_ptr<engine::HttpRequest> Create(const std::string& method, const std::string& url,
                                                       const std::optional<std::string>& data,
                                                       const std::optional<std::string>& contentType);
    static Response Read(const engine::HttpRequest& native);
    /// Blocks up to 5 s; returns the body, or throws WebError with the error text.
    static std::string SendBlocking(const std::string& method, const std::string& url,
                                    const std::optional<std::string>& data,
                                    const std::optional<std::string>& contentType);
    /// Sends the request as a sequence on `owner`, one step a frame, with a deadline of 5 s of
    /// real time. `completed` runs exactly once: with the answer, the failure, the time-out,
    /// or kCancelled when the owner is destroyed or deactivated first (keep only Refs in it).
    static engine::SequenceHandle Send(engine::Component& owner, engine::WebRequest request,
                                       std::function<void(Response)> completed);
};

}  // namespace ladderfall
