#pragma once
// The program's database file: an SQLite file encrypted with a password (SQLCipher).

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>
#include <vector>

struct sqlite3;

/// Any failure of the database layer. what() says in Russian what happened and what to do, with the
/// engine's own text after it in brackets (for support); code() is the engine's result code, 0 for a
/// failure of the program's own.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what, int code = 0) : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }
    /// The file is in use by another program (its lock was not released in time).
    bool isBusy() const;

private:
    int m_code;
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    enum OpenMode {
        ReadWrite, // the window's connection: a write-protected file is refused
        ReadOnly,  // nothing is ever written (a write fails); the file stays byte for byte as it was
    };

    /// Opens an existing file, shared with other programs (a busy timeout lets a
    /// short lock by another program wait instead of failing), applies the password and
    /// checks it by reading the schema (an empty password opens a file without encryption).
    /// A missing file is not created; read-write, a write-protected one is refused. On failure
    /// returns false, leaves the object closed and puts the cause into *error. The password is not kept.
    bool open(const QString& path, QString password, QString* error = nullptr, OpenMode mode = ReadWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    /// Runs one statement with bound parameters (never built from input); throws StorageError.
    void exec(const QString& sql, const QVariantList& params = {});
    /// First column of the first row of a query, or an invalid QVariant for no row; throws StorageError.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    /// Encrypts the open file with a new password (a non-empty one); false with the cause in *error.
    /// The password is not kept.
    bool rekey(QString newPassword, QString* error = nullptr);
    /// Runs one statement once for each list of parameters, prepared once; throws StorageError.
    void execEach(const QString& sql, const std::vector<QVariantList>& rows);
    /// How long a statement waits for another program's lock before it gives up (5000 ms).
    void setBusyTimeout(int ms);

    /// Starts a transaction, taking the write lock at once (waits out a short lock of another
    /// program); record-set posts and deletes made meanwhile belong to it. Throws StorageError.
    void beginTransaction();
    /// Makes the transaction's changes permanent; on failure (throws StorageError) it stays open.
    void commit();
    /// Drops the open transaction's changes; does nothing when none is open.
    void rollback() noexcept;
    bool inTransaction() const;

    /// Creates a new encrypted file from the seed script (its folder too, when missing), runs the
    /// script in one transaction. Refuses (false) when the file exists and never overwrites one;
    /// on any failure removes the half-made file and puts the cause into *error. An empty
    /// password makes a file without encryption.
    static bool createFromSeed(const QString& path, const QString& password, const QString& seedSql,
                               QString* error = nullptr);
    /// The seed script built into the program (tables, curve and sample data sets).
    static QString builtInSeed();

private:
    sqlite3* m_db = nullptr;
};

/// The database password setting: kept with the program's settings, shipped value "mirolvunes".
/// Never logged or shown.
QString databasePassword();
/// Stores the database password setting; false when the settings cannot be written.
bool setDatabasePassword(const QString& password);
