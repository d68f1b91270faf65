/*
 * Gives a test's client scripted HTTP or HTTPS answers from one background thread. The constructor
 * listens before it starts the thread, so a client can connect as soon as the object exists. Run()
 * accepts a connection, Talk() reads one request and finds the answer by its path, and Reply()
 * sends it. The mutex guards what both threads touch: the answers, the requests, the current
 * client and the closing flag. The destructor shuts the sockets down to wake the thread, then
 * joins it.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/web.h"

namespace test {
namespace {

using Manner = LoopbackServer::Answer::Manner;

constexpr long kCertificateSeconds = 24 * 60 * 60;

// Makes a self-signed certificate, valid from a day ago to a day ahead. Only the certificate is
// written to the file; the key stays in memory. The caller owns the context.
SSL_CTX* MakeTlsContext(const std::filesystem::path& certificate_file) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());

    BIO* file = BIO_new_file(certificate_file.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

// Empty when the client left first.
std::string ReadHead(BIO* client) {
    std::string head;
    // Reads byte by byte so as to stop right after the empty line that ends the head.
    for (char letter = 0; !head.ends_with("\r\n\r\n"); head += letter) {
        if (BIO_read(client, &letter, 1) != 1) return {};
    }
    return head;
}

bool Send(BIO* client, std::string_view bytes) {
    for (std::size_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
        if (!BIO_write_ex(client, bytes.data(), bytes.size(), &sent)) return false;
    }
    return true;
}

void Reply(BIO* client, const LoopbackServer::Answer& answer) {
    std::string head = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", answer.status);
    if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
    if (answer.manner != Manner::Endless) {
        // Truncated and Stalled promise one byte too many: a body of 5 bytes is announced as 6.
        // Endless announces no length, so only the end of the connection ends it.
        head += fmt::format("Content-Length: {}\r\n", answer.body.size() + (answer.manner != Manner::Whole));
    }
    bool open = Send(client, head + "\r\n" + answer.body);
    // An empty body becomes a space, because sending nothing always succeeds and would never
    // notice that the client has left.
    while (open && answer.manner == Manner::Endless)
        open = Send(client, answer.body.empty() ? " " : answer.body);
    // Waits here to keep the connection open; a truncated answer returns and is closed at once.
    if (answer.manner == Manner::Stalled) ReadHead(client);
}

}  // namespace

struct LoopbackServer::State {
    void Run();
    void Talk(BIO* stream);

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    SSL_CTX* tls = nullptr;
    std::filesystem::path certificate;
    std::thread thread;

    std::mutex mutex;  // for all below
    int client = -1;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

void LoopbackServer::State::Run() {
    for (int accepted = 0; (accepted = accept(listener, nullptr, nullptr)) >= 0;) {
        std::unique_lock lock(mutex);
        // The destructor may have run its shutdowns before this client was recorded. Without this
        // line the thread could wait for its request forever and the join would hang.
        if (closing) shutdown(accepted, SHUT_RDWR);
        client = accepted;
        // Talking can block for long, so the lock is released for Serve(), Requests() and the
        // destructor.
        lock.unlock();
        BIO* stream = BIO_new_socket(accepted, BIO_CLOSE);
        if (tls) stream = BIO_push(BIO_new_ssl(tls, 0), stream);
        Talk(stream);
        lock.lock();
        // Forgotten under the lock before the socket is closed, so the destructor cannot shut down
        // a descriptor number that has been reused.
        client = -1;
        BIO_free_all(stream);
    }
}

void LoopbackServer::State::Talk(BIO* stream) {
    const std::string head = ReadHead(stream);
    if (head.empty()) return;
    // Takes what is between the first two spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    const auto begin = head.find(' ') + 1;
    const std::string path = head.substr(begin, head.find(' ', begin) - begin);
    std::unique_lock lock(mutex);
    // Recorded before the reply, so a client that has its answer also finds its request in the
    // list.
    requests.push_back(head);
    const Answer answer = answers.contains(path) ? answers[path] : Answer{.status = 404};
    lock.unlock();
    Reply(stream, answer);
}

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
    // Writing to a client that has hung up must fail with an error and not end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // The port is left at 0, so the system picks a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(state_->listener, generic, size) || listen(state_->listener, SOMAXCONN) ||
        getsockname(state_->listener, generic, &size)) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    state_->port = ntohs(address.sin_port);
    if (scheme == Scheme::Https) {
        state_->certificate = std::filesystem::temp_directory_path() /
                              fmt::format("loopback-{}-{}.pem", getpid(), state_->port);
        state_->tls = MakeTlsContext(state_->certificate);
        engine::Web::Settings().trusted_certificate = state_->certificate;
    }
    engine::Device::Facts().reachability = engine::Reachability::LocalNetwork;
    state_->thread = std::thread(&State::Run, state_.get());
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
        shutdown(state_->listener, SHUT_RDWR);
        if (state_->client >= 0) shutdown(state_->client, SHUT_RDWR);
    }
    state_->thread.join();
    // Closed only after the join, when the thread no longer uses it.
    close(state_->listener);
    SSL_CTX_free(state_->tls);
    unlink(state_->certificate.c_str());
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", state_->tls ? "https" : "http", state_->port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace test
