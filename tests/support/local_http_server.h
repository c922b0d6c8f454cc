#pragma once
// A small HTTP and HTTPS server for tests, on 127.0.0.1 at a port of its own. Each path is
// given what to do: answer with a status and body, stall (hold the connection without a
// word), or drop the connection once the request has arrived. It writes down every request
// it received. The HTTPS server makes a fresh self-signed certificate for 127.0.0.1 and
// localhost when it starts and offers it as a PEM file for the client to trust.
//
// Every wait inside is bounded: the server stops when it is destroyed, and on its own after
// kLifetimeSeconds, so a test that forgets it cannot hang.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless/temporary_directory.h"

namespace testing_support {

class LocalHttpServer {
public:
    enum class Scheme { Http, Https };
    enum class Action { Answer, Stall, Drop };

    struct Route {
        Action action = Action::Answer;
        int status = 200;
        std::string body;
    };
    static Route answer(int status, std::string body) { return {Action::Answer, status, std::move(body)}; }
    static Route stall() { return {Action::Stall, 0, {}}; }
    static Route drop() { return {Action::Drop, 0, {}}; }

    struct Received {
        std::string method;
        std::string target;                          ///< path and query as sent
        std::map<std::string, std::string> headers;  ///< names in lower case
        std::string body;
        bool has(const std::string& header) const { return headers.count(header) != 0; }
    };

    static constexpr double kLifetimeSeconds = 120;

    explicit LocalHttpServer(Scheme scheme);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// What a path (without its query) does; unknown paths answer 404 "no such page".
    void route(const std::string& path, Route route);
    /// "http://127.0.0.1:PORT" + path (or https).
    std::string url(const std::string& path = "") const;
    int port() const { return port_; }
    /// The certificate to trust (HTTPS only).
    std::string certificateFile() const { return certificateFile_.string(); }
    std::vector<Received> received() const;
    /// Connections that were accepted (kept-alive connections count once).
    int connections() const { return connections_.load(); }

private:
    struct Tls;
    void acceptLoop();
    void serve(int fd);
    Route routeFor(const std::string& target) const;

    Scheme scheme_;
    engine::TemporaryDirectory directory_;
    std::filesystem::path certificateFile_;
    std::unique_ptr<Tls> tls_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Received> received_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace testing_support
