#include "database.h"

#include "programsettings.h"
#include "sqlitestmt.h"

#include <sqlcipher/sqlite3.h>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// Another program may hold the file for a moment (a write of its own); wait that long before failing.
constexpr int BusyTimeoutMs = 5000;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Overwrites a copy of the password before it is released, so it does not linger in freed memory.
// fill() writes into this copy's own buffer (a buffer shared with the caller is detached from first).
void wipe(QByteArray& bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

void wipe(QString& text)
{
    text.fill(QChar(0));
    text.clear();
}

// Applies the key (an empty password means a file without encryption, as the engine takes no
// empty key). Returns the engine's result code.
int applyKey(sqlite3* db, const QString& password)
{
    if (password.isEmpty())
        return SQLITE_OK;
    QByteArray key = password.toUtf8();
    const int rc = sqlite3_key(db, key.constData(), int(key.size()));
    wipe(key);
    return rc;
}

// The operating system refused the file to this user (rather than the file being unusable).
bool isAccessDenied(sqlite3* db)
{
    const int failed = db ? sqlite3_system_errno(db) : 0;
    return failed == EACCES || failed == EPERM;
}

QString describeOpenFailure(int rc, sqlite3* db)
{
    const QString engine = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    QString what;
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        what = QCoreApplication::translate("Storage",
                                           "Неверный пароль базы данных, или файл не является базой данных");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        what = QCoreApplication::translate(
            "Storage", "Файл базы данных занят другой программой. Повторите попытку позже");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        what = isAccessDenied(db)
                   ? QCoreApplication::translate("Storage", "Нет права чтения файла базы данных")
                   : QCoreApplication::translate("Storage", "Файл базы данных не удаётся открыть");
        break;
    default:
        what = QCoreApplication::translate("Storage", "Ошибка базы данных");
    }
    return what + QStringLiteral(" (") + engine + QLatin1Char(')');
}

// Data-set names sort as a reader expects: letter case ignored and Cyrillic in alphabetical order
// (е and ё together), not by their bytes. The table declares its name column COLLATE NOCASE; the
// engine's own NOCASE folds ASCII letters only, so the program puts this one in its place (other
// tools, such as the command-line shell, still open the file with the built-in one).
int compareNames(void*, int size1, const void* text1, int size2, const void* text2)
{
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(QString::fromUtf8(static_cast<const char*>(text1), size1),
                            QString::fromUtf8(static_cast<const char*>(text2), size2));
}

int registerNameCollation(sqlite3* db)
{
    return sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, compareNames);
}

// Opens the file with `access` (SQLITE_OPEN_READWRITE or SQLITE_OPEN_READONLY), keys it and reads
// the schema. Returns the engine's result code; *out gets the connection (also on failure, for its
// message; the caller closes it).
int openConnection(const QString& path, int access, const QString& password, sqlite3** out)
{
    // No SQLITE_OPEN_CREATE: a file that vanished in the meantime must not come back empty.
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), out, access | SQLITE_OPEN_FULLMUTEX, nullptr);
    sqlite3* db = *out;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        rc = applyKey(db, password);
    }
    if (rc == SQLITE_OK)
        rc = registerNameCollation(db);
    // A wrong key is not reported by the key itself: only reading the first page shows it.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc;
}

// A read-write open refused because the user may not write the file or the disk takes no
// writes: a read-only open may still succeed.
bool isPermissionRefusal(int rc, sqlite3* db)
{
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
        return isAccessDenied(db) || (db && sqlite3_system_errno(db) == EROFS);
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

OpenFailure classifyOpenFailure(int rc, sqlite3* db)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return OpenFailure::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenFailure::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return isAccessDenied(db) ? OpenFailure::NoReadPermission : OpenFailure::Other;
    default:
        return OpenFailure::Other;
    }
}

} // namespace

Database::~Database()
{
    close();
}

bool Database::open(const QString& path, QString password, QString* error, OpenFailure* cause, OpenMode mode)
{
    close();
    auto refuse = [&](OpenFailure kind, const QString& text) {
        wipe(password);
        setError(error, text.arg(QDir::toNativeSeparators(path)));
        if (cause)
            *cause = kind;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        // A folder the user may not enter hides the file: that is no missing file.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable())
            return refuse(
                OpenFailure::NoReadPermission,
                QCoreApplication::translate("Storage", "Нет права доступа к папке базы данных: %1"));
        return refuse(OpenFailure::Missing,
                      QCoreApplication::translate("Storage", "Файл базы данных не найден: %1"));
    }
    if (!info.isFile())
        return refuse(OpenFailure::NotAFile,
                      QCoreApplication::translate("Storage", "Это не файл базы данных: %1"));
    if (!info.isReadable())
        return refuse(OpenFailure::NoReadPermission,
                      QCoreApplication::translate("Storage", "Нет права чтения файла базы данных: %1"));

    // A file the user may only read (a shared folder, a copy of an install) still opens: the
    // engine opens a write-protected file read-only by itself; should a read-write open be
    // refused outright for lack of permission, a read-only one is tried.
    sqlite3* db = nullptr;
    int rc =
        openConnection(path, mode == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, password, &db);
    if (mode == ReadWrite && isPermissionRefusal(rc, db)) {
        sqlite3_close_v2(db);
        db = nullptr;
        rc = openConnection(path, SQLITE_OPEN_READONLY, password, &db);
    }
    wipe(password);
    if (rc != SQLITE_OK) {
        setError(error, describeOpenFailure(rc, db));
        if (cause)
            *cause = classifyOpenFailure(rc, db);
        sqlite3_close_v2(db);
        return false;
    }
    if (cause)
        *cause = OpenFailure::None;
    m_db = db;
    return true;
}

bool Database::isReadOnly() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Database::checkWritable() const
{
    if (isReadOnly())
        storage::throwReadOnly(m_db);
}

void Database::close()
{
    if (!m_db)
        return;
    // Every statement of this layer is finalized when it is done, so nothing keeps the file open.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void Database::exec(const QString& sql, const QVariantList& params)
{
    if (!m_db)
        throw StorageError(QCoreApplication::translate("Storage", "База данных не открыта").toStdString());
    storage::Statement st(m_db, sql);
    st.bindAll(params);
    while (st.step()) {
    }
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    if (!m_db)
        throw StorageError(QCoreApplication::translate("Storage", "База данных не открыта").toStdString());
    storage::Statement st(m_db, sql);
    st.bindAll(params);
    if (!st.step() || st.columnCount() == 0)
        return {};
    QVariant v = st.column(0);
    while (st.step()) {
    }
    return v;
}

void Database::execEach(const QString& sql, const std::vector<QVariantList>& rows)
{
    if (!m_db)
        throw StorageError(QCoreApplication::translate("Storage", "База данных не открыта").toStdString());
    storage::Statement st(m_db, sql);
    for (const QVariantList& params : rows) {
        st.bindAll(params);
        while (st.step()) {
        }
        st.reset();
    }
}

bool Database::rekey(QString newPassword, QString* error)
{
    if (!m_db || newPassword.isEmpty() || isReadOnly()) {
        wipe(newPassword);
        setError(error, !m_db ? QCoreApplication::translate("Storage", "База данных не открыта")
                        : isReadOnly() ? readOnlyFileMessage()
                                       : QCoreApplication::translate("Storage", "Новый пароль пуст"));
        return false;
    }
    QByteArray key = newPassword.toUtf8();
    wipe(newPassword);
    const int rc = sqlite3_rekey(m_db, key.constData(), int(key.size()));
    wipe(key);
    if (rc != SQLITE_OK) {
        setError(error, storage::explainEngineCode(rc, m_db) + QStringLiteral(" (")
                            + QString::fromUtf8(sqlite3_errmsg(m_db)) + QLatin1Char(')'));
        return false;
    }
    return true;
}

void Database::setBusyTimeout(int ms)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool StorageError::isBusy() const
{
    return (m_code & 0xff) == SQLITE_BUSY || (m_code & 0xff) == SQLITE_LOCKED;
}

bool StorageError::isReadOnly() const
{
    return (m_code & 0xff) == SQLITE_READONLY;
}

bool StorageError::isStatementError() const
{
    return (m_code & 0xff) == SQLITE_ERROR;
}

QString readOnlyFileMessage()
{
    return QCoreApplication::translate("Storage",
                                       "Файл базы данных открыт только для чтения: изменения не записаны.");
}

void Database::beginTransaction()
{
    // IMMEDIATE takes the write lock now (waiting out a short lock of another program), so a
    // long rewrite cannot fail halfway because another writer slipped in. A read-only file has no
    // write lock to give (IMMEDIATE would fail at once): there only TEMP tables change.
    exec(isReadOnly() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commit()
{
    exec(QStringLiteral("COMMIT"));
}

void Database::rollback() noexcept
{
    if (m_db && sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

bool Database::createFromSeed(const QString& path, const QString& password, const QString& seedSql,
                              QString* error)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        setError(error, QCoreApplication::translate("Storage", "Файл уже существует: %1")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        setError(error, QCoreApplication::translate("Storage", "Не удаётся создать папку %1")
                            .arg(QDir::toNativeSeparators(info.absolutePath())));
        return false;
    }
    // Claim the name exclusively first: should another program create the file between the check
    // above and now, this fails instead of the engine opening (and overwriting) that file.
    {
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            setError(error, QCoreApplication::translate("Storage", "Не удаётся создать %1: %2")
                                .arg(QDir::toNativeSeparators(path), claim.errorString()));
            return false;
        }
    }

    // An empty file is an empty database to the engine; the key makes it an encrypted one.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QString failure;
    if (rc == SQLITE_OK)
        rc = applyKey(db, password);
    if (rc == SQLITE_OK) {
        char* message = nullptr;
        const QByteArray script = "BEGIN;\n" + seedSql.toUtf8() + "\nCOMMIT;";
        rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            failure = QCoreApplication::translate("Storage", "Начальные данные не записаны: %1")
                          .arg(QString::fromUtf8(message ? message : sqlite3_errstr(rc)));
            sqlite3_free(message);
        }
    } else {
        failure = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    }
    // Closing without COMMIT drops a half-run script; the half-made file is then removed below.
    if (sqlite3_close(db) != SQLITE_OK && failure.isEmpty())
        failure = QCoreApplication::translate("Storage", "Не удаётся закрыть новый файл базы данных");
    if (!failure.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        setError(error, failure);
        return false;
    }
    return true;
}

QString Database::builtInSeed()
{
    QFile f(QStringLiteral(":/data/seed.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool setDatabasePassword(const QString& password)
{
    return settings::write(settings::keys::DatabasePassword, password);
}

QString databasePassword()
{
    return settings::read(settings::keys::DatabasePassword);
}
