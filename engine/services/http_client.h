#pragma once
// HTTP(S) requests as a phone's native request class offers them: a request starts as soon
// as it is made, runs on its own, and is asked whether it is done; it can be awaited for a
// while, cancelled, and read for its status, body and error. Dropping the request cancels it.
//
// A request carries its own time-out: once that has passed without an answer it is done,
// with status 0 and the error kRequestTimedOut.

#include <memory>
#include <string>

namespace engine {

struct HttpRequestParams {
    std::string method = "GET";
    std::string url;
    std::string body;           ///< sent as is; empty: no body
    std::string contentType;    ///< empty: no Content-Type header
    std::string authorization;  ///< the Authorization header's value; empty: none
    int timeoutMs = 5000;
};

class HttpRequest {
public:
    static constexpr const char* kRequestTimedOut = "Request timed out";
    static constexpr const char* kRequestCancelled = "Request cancelled";

    virtual ~HttpRequest() = default;
    /// Blocks until the request is done or `milliseconds` have passed; returns isDone().
    /// When the request's own time-out has passed by then, it is done as timed out.
    virtual bool await(int milliseconds) = 0;
    virtual bool isDone() const = 0;
    /// The HTTP status; 0 while no answer has arrived and when none ever did.
    virtual long status() const = 0;
    /// The response body ("" until done).
    virtual std::string body() const = 0;
    /// Why the transfer failed ("" when it did not, and until done).
    virtual std::string error() const = 0;
    /// Ends the transfer; a request not yet done becomes done with kRequestCancelled.
    virtual void cancel() = 0;
};

/// Whether the URL is http:// or https:// (any case) with something after the scheme: the
/// only URLs either client starts.
bool hasHttpScheme(const std::string& url);

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Starts a request. Throws std::invalid_argument for a request that cannot start
    /// (a URL the client does not take); transfer failures arrive as the request's error.
    virtual std::unique_ptr<HttpRequest> start(const HttpRequestParams& params) = 0;
};

}  // namespace engine
