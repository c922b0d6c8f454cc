/*
 * A small HTTP/1.1 server for tests on the loopback address, in plain text or over TLS with a
 * certificate it makes itself. The constructor takes a free port and starts the accepting thread;
 * each connection gets a worker thread that reads requests, finds the route for each, records it,
 * and answers, stalls or drops. Routes, recorded requests and the worker list are shared between
 * threads under mutex_. Waits for connections and for request bytes are cut into short ticks that
 * look at stopping_, which lets the destructor join every thread.
 */
#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

// The longest single poll, in milliseconds, and so roughly how long a waiting thread takes to
// notice stopping_.
constexpr int kTickMs = 20;

std::string lower(std::string s) {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Strips blanks at both ends: " 12 \t" has b = 1 and e = 2, so two characters are kept, "12". Text
// of blanks alone gives an empty string.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        // Clients go by the number, so a placeholder phrase will do: 302 is sent as "302 Status".
        default:
            return "Status";
    }
}

}  // namespace

// Owns a fresh key, a certificate signed with that key, and the server context that uses both. The
// certificate is also written to a file, so that a client can be told to trust it.
struct LocalHttpServer::Tls {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    SSL_CTX* context = nullptr;

    explicit Tls(const std::filesystem::path& pemFile) {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        if (!key || !certificate) throw std::runtime_error("cannot make a test key");
        // The field counts from zero, so 2 means version 3, the one that allows the extensions
        // added below.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from an hour ago until a day from now, so a clock that is slightly off does not
        // matter.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, certificate, certificate, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            // Adds a copy at the end of the list, so the original is still ours to free.
            X509_add_ext(certificate, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // Has to come after every other change: the signature covers the dates, names, key and
        // extensions set above.
        if (!X509_sign(certificate, key, EVP_sha256())) throw std::runtime_error("cannot sign the test certificate");
        FILE* f = std::fopen(pemFile.c_str(), "w");
        if (!f) throw std::runtime_error("cannot write the test certificate");
        // Only the certificate is written; the private key stays in memory.
        PEM_write_X509(f, certificate);
        std::fclose(f);
        context = SSL_CTX_new(TLS_server_method());
        if (!context || SSL_CTX_use_certificate(context, certificate) != 1 || SSL_CTX_use_PrivateKey(context, key) != 1)
            throw std::runtime_error("cannot set up the test TLS context");
    }
    ~Tls() {
        // The context holds its own references to the certificate and key, so each free here gives
        // up just this struct's share.
        SSL_CTX_free(context);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

LocalHttpServer::LocalHttpServer(Scheme scheme) : scheme_(scheme) {
    // Done before the accepting thread starts, since workers read tls_ without a lock.
    if (scheme_ == Scheme::Https) {
        certificateFile_ = directory_.path() / "server.pem";
        tls_ = std::make_unique<Tls>(certificateFile_);
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Zero asks the system for a free port; getsockname below reads back which one, so servers can
    // run side by side.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is already listening and the port is known. A client may
    // connect as soon as the constructor returns.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The acceptor is joined first, because it is the one that adds workers; after this the list
    // can no longer grow.
    acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // Moved out so that the joins run without the lock. A worker may still need mutex_ to find
        // a route or record a request, and would never end if it were held here.
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
    ::close(listenFd_);
}

// May be called while the server runs; a later call for the same path replaces the route from the
// next request on. The path is given without a query.
void LocalHttpServer::route(const std::string& path, Route r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return std::string(scheme_ == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
    // Returns a copy made under the lock, as workers may be adding to the list.
    std::lock_guard lock(mutex_);
    return received_;
}

LocalHttpServer::Route LocalHttpServer::routeFor(const std::string& target) const {
    // "/a?b=1" is looked up as "/a". Without a '?', find gives npos and substr keeps the whole
    // target.
    const std::string path = target.substr(0, target.find('?'));
    std::lock_guard lock(mutex_);
    const auto it = routes_.find(path);
    return it == routes_.end() ? answer(404, "no such page") : it->second;
}

void LocalHttpServer::acceptLoop() {
    // A server nobody destroys still stops after kLifetimeSeconds; setting stopping_ after the
    // loop ends its workers too.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLifetimeSeconds);
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, kTickMs) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Counted before any handshake, so a client that then refuses the certificate is still
        // included.
        ++connections_;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until the destructor joins them.
        workers_.emplace_back([this, fd] { serve(fd); });
    }
    stopping_ = true;
}

void LocalHttpServer::serve(int fd) {
    // Writing to a client that has gone is an error here, never a signal to the test.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Blocks the signal for this thread only. MSG_NOSIGNAL covers plain sends, but SSL_write has
    // no such flag.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    SSL* ssl = nullptr;
    // The handshake is bounded by the socket's own time-out.
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (tls_) {
        ssl = SSL_new(tls_->context);
        SSL_set_fd(ssl, fd);
        // A client that does not trust the certificate ends here: it adds to connections_ but
        // leaves nothing in received_.
        if (SSL_accept(ssl) != 1) {
            ERR_clear_error();
            SSL_free(ssl);
            ::close(fd);
            return;
        }
    }
    // Reads some bytes, waiting in short ticks so that a stop is seen; false when the
    // connection ended or the server stops.
    auto readSome = [&](std::string& into) {
        char buffer[4096];
        while (!stopping_) {
            // TLS can hold bytes that are already decrypted. The socket then looks quiet and poll
            // would wait for nothing, so those are read first.
            if (!(ssl && SSL_pending(ssl) > 0)) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, kTickMs) <= 0) continue;
            }
            const long n = ssl ? SSL_read(ssl, buffer, sizeof buffer) : ::recv(fd, buffer, sizeof buffer, 0);
            // Zero is an orderly end and a negative value an error or time-out; both end the
            // connection.
            if (n <= 0) return false;
            into.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    };
    auto writeAll = [&](const std::string& text) {
        std::size_t sent = 0;
        while (sent < text.size()) {
            const long n = ssl ? SSL_write(ssl, text.data() + sent, static_cast<int>(text.size() - sent))
                               : ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            // Gives up quietly when the client has gone.
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    };

    // Bytes read but not yet used. It lives across requests because one read may bring a head, its
    // body and the start of the next request.
    std::string pending;
    bool open = true;
    while (open && !stopping_) {
        std::size_t headerEnd;
        while ((headerEnd = pending.find("\r\n\r\n")) == std::string::npos)
            if (!readSome(pending)) {
                open = false;
                break;
            }
        if (!open) break;
        Received request;
        const std::string head = pending.substr(0, headerEnd);
        // Skips the four characters of the blank line, leaving whatever arrived of the body at the
        // front.
        pending.erase(0, headerEnd + 4);
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const auto space1 = first.find(' ');
        const auto space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 =
        // 6 characters from 4, "/a?b=1".
        request.target = first.substr(space1 + 1, space2 - space1 - 1);
        // Starts at the end of the request line. The last header has no line end within head, so
        // lineEnd becomes npos and the loop stops after it.
        while (lineEnd != std::string::npos) {
            const std::size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line =
                head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const auto colon = line.find(':');
            // Lines without a colon are skipped. Names are stored in lower case, so the
            // content-length lookup works however the client wrote it; a repeated name keeps its
            // last value.
            if (colon != std::string::npos)
                request.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
        }
        const std::size_t length =
            request.has("content-length") ? static_cast<std::size_t>(std::stoul(request.headers["content-length"])) : 0;
        while (pending.size() < length)
            if (!readSome(pending)) {
                open = false;
                break;
            }
        if (!open) break;
        request.body = pending.substr(0, length);
        pending.erase(0, length);
        const Route r = routeFor(request.target);
        {
            std::lock_guard lock(mutex_);
            // Recorded before the action is taken, so a client that has its answer finds the
            // request in received(), and dropped and stalled ones are there too.
            received_.push_back(request);
        }
        if (r.action == Action::Drop) break;
        if (r.action == Action::Stall) {
            // Say nothing until the client gives up or the server stops.
            std::string ignored;
            while (readSome(ignored)) ignored.clear();
            break;
        }
        // The connection stays open for another request, so the client relies on Content-Length to
        // know where the body ends.
        writeAll("HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) +
                 "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(r.body.size()) +
                 "\r\n\r\n" + r.body);
    }
    if (ssl) SSL_free(ssl);  // no close notify: a dropped connection is dropped
    ::close(fd);
}

}  // namespace testing_support
