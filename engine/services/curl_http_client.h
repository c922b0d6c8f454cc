#pragma once
// The desktop's HTTP(S) client, on libcurl. One worker thread drives every transfer of the
// client, so a request costs no thread of its own and connections to a server are kept and
// reused. Certificates are verified against the system's store (or the given file only),
// the host name must match, and redirects are not followed: a request goes where it says.

#include <memory>
#include <string>

#include "engine/services/http_client.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        /// Trust only the certificates in this PEM file instead of the system's store
        /// (a test server's own certificate); empty: the system's store.
        std::string caFile;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    /// Cancels whatever is still running and stops the worker.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    /// Takes http and https URLs only.
    std::unique_ptr<HttpRequest> start(const HttpRequestParams& params) override;

private:
    struct Core;
    struct Transfer;
    class Request;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
