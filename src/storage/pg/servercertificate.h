#pragma once
// The server's certificate as the server presents it, read without checking it, for a message that
// says why the checked connection refused it (storage-internal).

#include <QDateTime>
#include <QString>

#include <optional>

namespace storage::pg {

struct CertificateDates {
    QDateTime validFrom; ///< UTC
    QDateTime validTo;   ///< UTC
};

/// The validity dates of the certificate the server at host:port presents (PostgreSQL's TLS request
/// first, then the handshake, nothing checked and nothing sent after it); nothing when the server does
/// not answer within `seconds` or offers no TLS.
std::optional<CertificateDates> serverCertificateDates(const QString& host, int port, int seconds);

} // namespace storage::pg
