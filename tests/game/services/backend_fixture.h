#pragma once
// An engine whose backend client talks to a local test server: the server is the
// configured base address, and the client trusts its certificate.

#include <memory>
#include <string>

#include "engine/headless/harness.h"
#include "engine/services/curl_http_client.h"
#include "engine/services/prefs.h"
#include "engine/services/text_resources.h"
#include "game/services/quorvel_backend.h"
#include "game/services/quorvel_transport.h"
#include "tests/support/local_http_server.h"

namespace ladderfall {

struct BackendFixture {
    using Server = testing_support::LocalHttpServer;

    explicit BackendFixture(Server::Scheme scheme = Server::Scheme::Https) : server(scheme) {
        engine::CurlHttpClient::Options options;
        if (scheme == Server::Scheme::Https) options.caFile = server.certificateFile();
        harness.engine().setHttpClient(std::make_shared<engine::CurlHttpClient>(options));
        harness.engine().text().add(QuorvelBackend::kResourceName, R"({"baseUrl": ")" + server.url("/") + R"("})");
    }
    ~BackendFixture() { QuorvelTransport::client.reset(); }

    /// Signs an account in as the sign-in code would, then reads the configuration.
    void signIn(const std::string& root, const std::string& token) {
        harness.engine().prefs().setString(QuorvelBackend::kAccountNameKey, "knight");
        harness.engine().prefs().setString(QuorvelBackend::kAccountRootKey, root);
        harness.engine().prefs().setString(QuorvelBackend::kAccountTokenKey, token);
        QuorvelBackend::Initialize(harness.engine());
    }

    Server server;
    engine::Harness harness;
};

}  // namespace ladderfall
