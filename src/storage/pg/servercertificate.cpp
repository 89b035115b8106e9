/*
 * Opens a plain socket to a PostgreSQL server, asks it for TLS, runs the handshake without
 * verification and returns the validity dates of the certificate presented. connectTo() hands over
 * a blocking socket with time limits, which serverCertificateDates() then owns, and utc() turns
 * the certificate's two ASN.1 times into QDateTime. The order matters: the request and its 'S'
 * answer must come before the handshake. A refused connection, a server without TLS or an
 * unreadable date gives nullopt, not an exception.
 */
#include "servercertificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstring>
#include <ctime>
#include <memory>

namespace {

// A connected socket to host:port within `seconds`, or -1; reads and writes then time out as well.
int connectTo(const QString& host, int port, int seconds)
{
    addrinfo hints{};
    // The address family stays unspecified, so IPv6 and IPv4 addresses are both tried, in the
    // resolver's order.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return -1;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    for (addrinfo* a = found; a; a = a->ai_next) {
        // Non-blocking, so that connect() returns at once and poll() below sets how long to wait.
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            // A socket turns writable when its connection fails too, so SO_ERROR has to tell the
            // two apart.
            connected = ::poll(&p, 1, seconds * 1000) == 1
                        && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        // Back to blocking mode: the two limits act on blocking calls, and SSL_connect() is called
        // just once.
        if (connected) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            timeval limit{seconds, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

QDateTime utc(const ASN1_TIME* t)
{
    std::tm tm{};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    // std::tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

} // namespace

namespace storage::pg {

std::optional<CertificateDates> serverCertificateDates(const QString& host, int port, int seconds)
{
    const int fd = connectTo(host, port, seconds);
    if (fd < 0)
        return std::nullopt;
    // Declared before the TLS objects, hence destroyed after them: the descriptor stays open until
    // SSL_free() is done with it.
    std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    // PostgreSQL's request for TLS: length 8, code 1234/5679; the server answers 'S' to go on.
    const uint32_t request[2] = {htonl(8), htonl(80877103)};
    char answer = 0;
    if (::send(fd, request, sizeof request, MSG_NOSIGNAL) != ssize_t(sizeof request)
        || ::recv(fd, &answer, 1, 0) != 1 || answer != 'S')
        return std::nullopt;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                              &SSL_CTX_free);
    if (!context)
        return std::nullopt;
    // Only looked at, never trusted: the connection that carries data checks it in full.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), &SSL_free);
    if (!tls || SSL_set_fd(tls.get(), fd) != 1)
        return std::nullopt;
    SSL_set_tlsext_host_name(tls.get(), host.toUtf8().constData());
    if (SSL_connect(tls.get()) != 1)
        return std::nullopt;
    // This is a reference of our own, so the certificate can still be read after the shutdown.
    std::unique_ptr<X509, decltype(&X509_free)> certificate(SSL_get1_peer_certificate(tls.get()), &X509_free);
    SSL_shutdown(tls.get());
    if (!certificate)
        return std::nullopt;
    CertificateDates dates{utc(X509_get0_notBefore(certificate.get())),
                           utc(X509_get0_notAfter(certificate.get()))};
    if (!dates.validFrom.isValid() || !dates.validTo.isValid())
        return std::nullopt;
    return dates;
}

} // namespace storage::pg
