#pragma once
// The program's database file: an SQLite file encrypted with a password (SQLCipher).

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "outcome.h"
#include "pgconnection.h"

struct sqlite3;

/// Any failure of the database layer. what() says in Russian what happened and what to do, with the
/// engine's own text after it in brackets (for support); code() is the engine's result code, 0 for a
/// failure of the program's own.
class StorageError : public std::runtime_error {
public:
    /// code() of a value a column cannot take (RecordSet::setValue): no engine code, the program's own.
    static constexpr int ValueRefused = -1;
    /// code() of a wait for the server that the user cancelled (the connection closed).
    static constexpr int Cancelled = -2;

    explicit StorageError(const std::string& what, int code = 0) : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }
    /// A value a column cannot take: what() is a sentence for the user naming the value and the column.
    bool isValueRefused() const { return m_code == ValueRefused; }
    /// The user stopped waiting for the server.
    bool isCancelled() const { return m_code == Cancelled; }
    /// The file is in use by another program (its lock was not released in time).
    bool isBusy() const;
    /// A row met a unique index: on a server, a data set of its name stored meanwhile.
    bool isDuplicate() const;
    /// A change met a file opened read-only (see Database::isReadOnly()).
    bool isReadOnly() const;
    /// The engine refused the statement itself (SQLITE_ERROR): for the program's fixed statements,
    /// a table or column the file lacks.
    bool isStatementError() const;

private:
    int m_code;
};

/// What the user is told when a change meets a file opened read-only; every write path says it.
QString readOnlyFileMessage();
/// What the user is told when a change meets a server role that may only read.
QString readOnlyRoleMessage();

class Database {
public:
    enum OpenMode {
        ReadWrite, // the window's connection (a write-protected file still opens read-only)
        ReadOnly,  // nothing is ever written: the file stays byte for byte as it was
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens an existing file read-write, shared with other programs (a busy timeout lets a
    /// short lock by another program wait instead of failing), applies the password and
    /// checks it by reading the schema (an empty password opens a file without encryption).
    /// A missing file is not created. A file the user may read but not write (or whose read-write
    /// open is refused for lack of permission) is opened read-only: see isReadOnly(). On failure
    /// leaves the object closed and answers with the cause (in Russian, the engine's words in brackets
    /// and in the detail) and its kind: Missing, Unreadable (no regular file), Denied (no read
    /// permission on the file or its folder), Busy, WrongPassword (or no database at all), Other.
    /// The password is not kept.
    /// ReadOnly opens the file for reading only, whatever its permissions (a command-line calculation
    /// that must leave the file byte for byte as it was); every change of it then fails.
    Outcome<void> open(const QString& path, QString password, OpenMode mode = ReadWrite);
    /// Connects to the team database on a PostgreSQL server (over TLS, see PgConnection), sets the
    /// schema of the program's tables and checks their version: tables missing or older than this
    /// program knows are refused with a message naming the administrator's step (migrateServer). The password
    /// stays in memory only, so that a connection the server or the network dropped is made again by the next
    /// statement (and its TEMP tables by the onConnect step). On failure the object is closed and the
    /// failure's kind tells the connect's fault: Unreachable (unknown name, nothing listening, no
    /// answer in time), Refused (the certificate, no TLS), WrongPassword (the login), Denied (the
    /// server's rules), Cancelled (the user stopped waiting, also for the tables' check); tables
    /// missing or too old are Other.
    Outcome<void> openServer(const ServerAddress& address, QString password);
    /// The program's database file in a runtime folder: RUNTIME_FOLDER/Data/DB_KardVal.mdb.
    static QString fileIn(const QString& runtimeFolder);
    /// The versions of the program's tables on the server before and after migrateServer().
    struct Migrated {
        int before = 0;
        int after = 0;
    };
    /// Makes or upgrades the program's tables in the address's schema on the server (the numbered
    /// steps), as the administrator: the login must be a member of the role that owns the schema.
    /// Answers with the tables' versions, or the failure (a connect's of the kinds openServer's are).
    static Outcome<Migrated> migrateServer(const ServerAddress& address, QString password);
    /// Runs on the connection right after each connect to the server (the first one and every
    /// reconnect), before any other statement: the connection's TEMP tables. A failure fails the connect.
    void setOnConnect(std::function<void(Database&)> step);
    /// The database is on a server (openServer) rather than in a file.
    bool isServer() const { return m_server != nullptr; }
    /// The server's address while connected to one, else nullptr.
    const ServerAddress* serverAddress() const;

    void close();
    /// A file is open, or a server session is (its connection may be down until the next statement).
    bool isOpen() const { return m_db != nullptr || m_server != nullptr; }
    /// The file is open read-only, or the server's role may only read: reads work, every change
    /// fails with readOnlyMessage() (StorageError::isReadOnly()). TEMP tables can still be written.
    bool isReadOnly() const;
    /// readOnlyFileMessage() for a file, readOnlyRoleMessage() for a server.
    QString readOnlyMessage() const;
    /// Throws StorageError (isReadOnly()) with readOnlyMessage().
    [[noreturn]] void refuseChange() const;
    /// Throws StorageError (isReadOnly()) when the file is open read-only, before a change that the
    /// engine would refuse part-way; does nothing otherwise.
    void checkWritable() const;
    /// The file's engine handle; nullptr for a server.
    sqlite3* handle() const { return m_db; }

    /// A column of a query's rows: its name as the program spells it, its name in the table it
    /// comes from (empty for an expression), that table (as the engine names it) and its schema.
    struct Column {
        enum class Kind { Other, Integer, Real, Text };
        QString name;
        QString source;
        QString table;
        QString schema;
        Kind kind = Kind::Other;
    };
    struct Rows {
        QVector<Column> columns;
        QVector<QVector<QVariant>> rows; ///< NULL as an invalid QVariant
    };
    /// All rows of a query with bound parameters; throws StorageError.
    Rows query(const QString& sql, const QVariantList& params = {});
    /// Runs one statement (an UPDATE or DELETE) and returns how many rows it changed; throws StorageError.
    qint64 execCount(const QString& sql, const QVariantList& params = {});
    /// Inserts one row into `table` (`columns` and `values` pair up; none: a row of defaults) and
    /// returns the ID the database gave it (column `idColumn`); throws StorageError.
    QVariant insertRow(const QString& table, const QString& idColumn, const QStringList& columns,
                       const QVariantList& values);
    /// A count that changes whenever another connection commits a change (the file's data version);
    /// -1 when the database cannot tell (a server), so that a reader reads again each time.
    qint64 changeCount();
    /// The version of the program's tables: a file's is kept in its header (a file of an earlier
    /// program, without one, is version 1; 0 for no tables), a server's in its schema_version table.
    /// Throws StorageError.
    int schemaVersion();
    /// Changes of a table in `schema` (as Column::schema names it) would be refused: the file's
    /// part is open read-only, or the server's role may only read (its TEMP tables it may write).
    bool isSchemaReadOnly(const QString& schema) const;

    /// Runs one statement with bound parameters (never built from input); throws StorageError.
    void exec(const QString& sql, const QVariantList& params = {});
    /// First column of the first row of a query, or an invalid QVariant for no row; throws StorageError.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    /// Encrypts the open file with a new password. Fails Refused for an empty password, NotWritten for
    /// a file open read-only or one the engine did not rewrite, Busy for another program's lock, Other
    /// with no file open or on a server. The password is not kept.
    Outcome<void> rekey(QString newPassword);
    /// Runs one statement once for each list of parameters, prepared once; throws StorageError.
    void execEach(const QString& sql, const std::vector<QVariantList>& rows);
    /// How long a statement waits for another program's lock before it gives up (5000 ms).
    void setBusyTimeout(int ms);

    /// Starts a transaction, taking the write lock at once (waits out a short lock of another
    /// program); record-set posts and deletes made meanwhile belong to it. On a file open read-only
    /// there is no write lock to take: the transaction covers only TEMP tables, and a change of the
    /// file inside it fails as any other. Throws StorageError.
    void beginTransaction();
    /// Makes the transaction's changes permanent; on failure (throws StorageError) it stays open.
    void commit();
    /// Drops the open transaction's changes; does nothing when none is open.
    void rollback() noexcept;
    bool inTransaction() const;

    /// Creates a new encrypted file from the seed script (its folder too, when missing), runs the
    /// script in one transaction. Refuses (NotWritten) when the file exists and never overwrites one;
    /// on any failure (NotWritten) removes the half-made file. An empty password makes a file
    /// without encryption.
    static Outcome<void> createFromSeed(const QString& path, const QString& password, const QString& seedSql);
    /// The seed script built into the program (tables, curve and sample data sets).
    static QString builtInSeed();
    /// The seed script's statements one by one, without its comments (the tables' CREATE statements,
    /// then the rows' INSERT statements, which both engines read alike).
    static QStringList builtInSeedStatements();

private:
    struct Server;
    /// Sets a new server connection's search path to the address's schema. Throws StorageError.
    void useSchema(PgConnection& pg);
    /// The server's connection, made again when it was lost (outside a transaction). Throws StorageError.
    PgConnection& serverConnection();
    /// Runs on the server with `?` marks as $1..$n; a refusal is said as the program says it.
    PgConnection::Rows serverExec(const QString& sql, const QVariantList& params);

    sqlite3* m_db = nullptr;
    std::unique_ptr<Server> m_server;
    std::function<void(Database&)> m_onConnect;
};

/// The database password setting (settings::keys::DatabasePassword; absent, the shipped password).
/// Never logged or shown.
QString databasePassword();
/// Stores the database password setting; false when the settings cannot be written.
Outcome<void> setDatabasePassword(const QString& password);
