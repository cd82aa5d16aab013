/*
 * Runs a cpp-httplib server on the loopback address for tests. The constructor builds either a
 * plain server or one serving a freshly made self-signed certificate. start() binds an ephemeral
 * port and runs the accept loop on m_thread, and the destructor tears that down. Handlers
 * registered before start() may park in holdUntilReleased(), which waits on m_released under
 * m_mutex until the destructor sets m_isReleased or the time limit passes.
 */
#include "LocalHttpServer.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace hallwise::test {

namespace {

struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Deleter {
    void operator()(X509* cert) const { X509_free(cert); }
};

// A one-day certificate for 127.0.0.1 signed by its own key: valid in form, trusted by nobody.
std::unique_ptr<httplib::Server> selfSignedServer() {
    std::unique_ptr<EVP_PKEY, PkeyDeleter> key(EVP_RSA_gen(2048));
    std::unique_ptr<X509, X509Deleter> cert(X509_new());
    if (!key || !cert)
        throw std::runtime_error("cannot make a test key");
    // Version field 2 marks an X.509 v3 certificate; the validity window runs from now until 86400
    // seconds later.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is its own subject and the signing key is its own key, which is what makes the
    // certificate self-signed.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("cannot sign the test certificate");
    return std::make_unique<httplib::SSLServer>(cert.get(), key.get());
}

} // namespace

LocalHttpServer::LocalHttpServer(Scheme scheme)
    : m_scheme(scheme)
    , m_server(scheme == Scheme::Http ? std::make_unique<httplib::Server>() : selfSignedServer()) {}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(m_mutex);
        m_isReleased = true;
    }
    // Handlers waiting in holdUntilReleased() are woken before stop(), so they return instead of
    // occupying the server's threads until their time limits pass.
    m_released.notify_all();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void LocalHttpServer::start() {
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a loopback port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs; a server stopped earlier would never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the test server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LocalHttpServer::url(std::string_view path) const {
    const char* scheme = m_scheme == Scheme::Http ? "http" : "https";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void LocalHttpServer::holdUntilReleased(std::chrono::milliseconds longest) {
    std::unique_lock lock(m_mutex);
    // The predicate makes a call after shutdown return at once and absorbs spurious wakeups; the
    // result is discarded, so a timeout and a release look the same to the handler.
    m_released.wait_for(lock, longest, [this] { return m_isReleased; });
}

} // namespace hallwise::test
