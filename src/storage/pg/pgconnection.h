#pragma once
// A connection to the team database on a PostgreSQL server (libpq): always over TLS, the server's
// certificate checked against the office's CA file and the server's name, the password given at
// connect and kept nowhere. A failed connect says which of the usual faults it met, each in its own
// words, told apart by what libpq reports independently of the language of its texts or the server's.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

struct pg_conn;

/// How long the program waits for the server by default: the connect (with the TLS handshake and the
/// login), any one statement, and a lock another program holds.
namespace pgtimeouts {
constexpr int connectSeconds = 10;
constexpr int statementMs = 30000;
constexpr int lockMs = 10000;
} // namespace pgtimeouts

/// Where the team database is.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString caFile; ///< the CA certificate (PEM) that signed the server's certificate
    QString schema = QStringLiteral("kardval"); ///< the schema that holds the program's tables
    /// An empty password lets libpq take one from PGPASSWORD or the user's password file (~/.pgpass);
    /// only when the user asked for that, never by default.
    bool passwordFromEnvironment = false;
    /// The waits: a connect gives up after connectSeconds; a statement the server runs is stopped by
    /// it after statementMs, a lock not granted after lockMs; a server that says nothing at all is
    /// given up on by the program after statementMs and connectSeconds more. A dead peer is noticed
    /// by TCP keepalives and the unacknowledged-data limit within about the connect's time.
    int connectSeconds = pgtimeouts::connectSeconds;
    int statementMs = pgtimeouts::statementMs;
    int lockMs = pgtimeouts::lockMs;
};

/// The kind of value a server type holds (by the type's OID): how the connection hands its values over
/// (Integer as qlonglong, Real as double, anything else as text) and what a column of it takes.
enum class PgValueKind { Other, Integer, Real, Text };
PgValueKind pgValueKind(unsigned typeOid);

/// Why a connect failed.
enum class ServerFailure {
    None,
    UnknownHost,        ///< the server's name is not known (no address for it)
    NoServer,           ///< nothing answers at the address and port (not running, closed, filtered)
    NoAnswer,           ///< the server took the connection but did not answer within the connect timeout
    CertificateRefused, ///< the server's certificate is not signed by the CA file or not for its name
    NoTls,              ///< the server does not offer TLS, and the connection refuses to go without it
    Login,              ///< the server asked for the password and refused it (or the user is unknown)
    NotAllowed,         ///< the server lets this user not in to this database (its pg_hba rules)
    Cancelled,          ///< the user stopped waiting for the connect
    Other,
};

class PgConnection {
public:
    /// Called about every 50 ms while a connect or a statement waits for the server, with the time
    /// waited so far: true to go on waiting, false to give up (the connection is then closed and the
    /// call fails as cancelled); called once more with -1 when such a wait has ended. The window shows
    /// its busy state and keeps painting from here; without a hook the wait is a plain one. One hook
    /// for every connection of the program.
    using WaitHook = std::function<bool(qint64 waitedMs)>;
    static void setWaitHook(WaitHook hook);

    PgConnection() = default;
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// Connects as `address.user` with `password`. false on failure, with a Russian message in `error`
    /// (the libpq or server text in brackets) and the fault in `cause`.
    bool open(const ServerAddress& address, const QString& password, QString* error = nullptr,
              ServerFailure* cause = nullptr);
    void close();
    bool isOpen() const;

    struct Rows {
        QStringList columns;
        QVector<unsigned> tables;        ///< per column, the table's OID it comes from (0 for an expression)
        QVector<unsigned> types;         ///< per column, the type's OID
        QVector<QVector<QVariant>> rows; ///< NULL as an invalid QVariant, numbers as double or qlonglong
        qint64 affected = 0;             ///< rows an INSERT, UPDATE or DELETE changed
    };
    /// Runs one statement with its values bound as parameters $1..$n (never put into its text).
    /// Throws StorageError: the server's refusal with its SQLSTATE as code() text, or a lost connection
    /// (isOpen() is then false; open() again to go on).
    Rows exec(const QString& sql, const QVariantList& params = {});

    /// A transaction is open (BEGIN without COMMIT or ROLLBACK yet).
    bool inTransaction() const;

    /// The SQLSTATE of the last failed statement ("42501": not allowed), empty when none failed.
    QString lastState() const { return m_lastState; }

private:
    enum class Wait { Ready, TimedOut, Cancelled, Failed };
    /// Waits until the socket can be read (or written), the deadline passes, or the hook gives up.
    Wait waitSocket(bool forWrite, qint64 deadlineMs, qint64 startedMs) const;
    /// Closes the connection after a wait that ended without an answer, and throws why.
    [[noreturn]] void giveUp(Wait why);

    pg_conn* m_conn = nullptr;
    ServerAddress m_address;
    mutable bool m_hookAsked = false; // the wait hook was called during the present wait
    QString m_lastState;
};
