#include "database.h"

#include "pgschema.h"
#include "programsettings.h"
#include "sqlitestmt.h"

#include <sqlcipher/sqlite3.h>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>

#include <cerrno>

namespace {

// Another program may hold the file for a moment (a write of its own); wait that long before failing.
constexpr int BusyTimeoutMs = 5000;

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

// Another program's lock (or a conflicting transaction) stopped the engine.
bool isBusyCode(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// The engine's own words for a failed open.
QString engineWords(int rc, sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

QString describeOpenFailure(int rc, sqlite3* db)
{
    const QString engine = engineWords(rc, db);
    QString what;
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        // A wrong key and a file of other bytes look alike to the engine, and its words ("file is
        // encrypted or is not a database", always English) say no more than this: it stands alone, in
        // the program's language.
        return QCoreApplication::translate("Storage",
                                           "Неверный пароль базы данных, или файл не является базой данных");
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

Failure::Kind classifyOpenFailure(int rc, sqlite3* db)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return Failure::Kind::WrongPassword;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Kind::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return isAccessDenied(db) ? Failure::Kind::Denied : Failure::Kind::Other;
    default:
        return Failure::Kind::Other;
    }
}

// The kind of a connect's fault as the window tells it.
Failure::Kind kindOf(ServerFailure cause)
{
    switch (cause) {
    case ServerFailure::UnknownHost:
    case ServerFailure::NoServer:
    case ServerFailure::NoAnswer:
        return Failure::Kind::Unreachable;
    case ServerFailure::CertificateRefused:
    case ServerFailure::NoTls:
        return Failure::Kind::Refused;
    case ServerFailure::Login:
        return Failure::Kind::WrongPassword;
    case ServerFailure::NotAllowed:
        return Failure::Kind::Denied;
    case ServerFailure::Cancelled:
        return Failure::Kind::Cancelled;
    case ServerFailure::None:
    case ServerFailure::Other:
        break;
    }
    return Failure::Kind::Other;
}

// A statement's failure while connecting: the user stopped waiting, or whatever else it was.
Failure refusal(const StorageError& e)
{
    return {
        e.isCancelled() ? Failure::Kind::Cancelled : Failure::Kind::Other, QString::fromUtf8(e.what()), {}};
}

// Connects `pg` to the address; the connect's fault as a failure of its kind.
Outcome<void> connectTo(PgConnection& pg, const ServerAddress& address, const QString& password)
{
    QString error;
    ServerFailure cause = ServerFailure::Other;
    if (pg.open(address, password, &error, &cause))
        return {};
    return Failure{kindOf(cause), error, {}};
}

} // namespace

struct Database::Server {
    PgConnection pg;
    ServerAddress address;
    QString password; // in memory only, for a reconnect
    bool readOnly = false;
    QHash<unsigned, QPair<QString, QString>> tables; // a table's OID: its name and schema
};

namespace {

// The version of the tables a new file gets; a later program that changes them takes numbered steps
// from the version a file holds, as it does on a server.
constexpr int kFileSchemaVersion = 1;

// The program's statements mark their parameters with "?"; the server numbers them ($1, $2, ...).
// Marks inside quoted texts or names are left as they are.
QString numberedMarks(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar quote;
    int n = 0;
    for (const QChar ch : sql) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
        } else if (ch == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
            continue;
        }
        out += ch;
    }
    return out;
}

// The kind of value a column holds, from the type the file declares for it (the engine's own rules).
Database::Column::Kind kindOfDeclared(const QString& declType)
{
    const QString t = declType.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Database::Column::Kind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")))
        return Database::Column::Kind::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("DOUB")))
        return Database::Column::Kind::Real;
    return Database::Column::Kind::Other;
}

// The kind of value of a server column.
Database::Column::Kind kindOfServerType(unsigned oid)
{
    switch (pgValueKind(oid)) {
    case PgValueKind::Integer:
        return Database::Column::Kind::Integer;
    case PgValueKind::Real:
        return Database::Column::Kind::Real;
    case PgValueKind::Text:
        return Database::Column::Kind::Text;
    case PgValueKind::Other:
        break;
    }
    return Database::Column::Kind::Other;
}

// The engine's result code that says the same as a server's SQLSTATE, so that callers tell refusals
// apart alike for a file and a server.
int codeForState(const QString& state)
{
    if (state == QLatin1String("42501"))
        return SQLITE_READONLY; // the role may not
    if (state == QLatin1String("40001") || state == QLatin1String("40P01") || state == QLatin1String("55P03"))
        return SQLITE_BUSY; // another program's lock or a conflicting transaction
    if (state == QLatin1String("23505"))
        return SQLITE_CONSTRAINT_UNIQUE; // a name stored meanwhile by another program
    if (state.startsWith(QLatin1String("42")))
        return SQLITE_ERROR; // a table or column missing, or a statement the server does not take
    return 0;
}

// Throws StorageError when the address's schema is not in its database.
void requireSchema(PgConnection& pg, const ServerAddress& address)
{
    if (pg.exec(QStringLiteral("SELECT to_regnamespace(quote_ident($1)) IS NULL"), {address.schema})
            .rows.value(0)
            .value(0)
            .toString()
        == QLatin1String("t"))
        throw StorageError(QCoreApplication::translate("Storage", "На сервере нет схемы «%1» в базе «%2».")
                               .arg(address.schema, address.database)
                               .toStdString());
}

} // namespace

Database::Database() = default;

Database::~Database()
{
    close();
}

Outcome<void> Database::openServer(const ServerAddress& address, QString password)
{
    close();
    auto server = std::make_unique<Server>();
    server->address = address;
    if (Outcome<void> connected = connectTo(server->pg, address, password); !connected) {
        wipe(password);
        return connected;
    }
    server->password = password;
    wipe(password);
    PgConnection& pg = server->pg;
    m_server = std::move(server);
    try {
        useSchema(pg);
        requireSchema(pg, address);
        // The tables are the administrator's to make and upgrade (kardval-db migrate), never a
        // program's on its way in.
        const int version = storage::pg::schemaVersion(pg);
        if (version == 0)
            throw StorageError(QCoreApplication::translate(
                                   "Storage", "В схеме «%1» на сервере ещё нет таблиц программы: их создаёт "
                                              "администратор базы командой kardval-db migrate.")
                                   .arg(address.schema)
                                   .toStdString());
        if (version < storage::pg::latestSchemaVersion())
            throw StorageError(QCoreApplication::translate(
                                   "Storage", "Таблицы программы в схеме «%1» на сервере версии %2, а этой "
                                              "программе нужна версия %3: их обновляет администратор базы "
                                              "командой kardval-db migrate.")
                                   .arg(address.schema)
                                   .arg(version)
                                   .arg(storage::pg::latestSchemaVersion())
                                   .toStdString());
        m_server->readOnly = !storage::pg::canWrite(pg);
        if (m_onConnect)
            m_onConnect(*this);
    } catch (const StorageError& e) {
        close();
        return refusal(e);
    }
    return {};
}

QString Database::fileIn(const QString& runtimeFolder)
{
    return QDir(runtimeFolder).filePath(QStringLiteral("Data/DB_KardVal.mdb"));
}

Outcome<Database::Migrated> Database::migrateServer(const ServerAddress& address, QString password)
{
    PgConnection pg;
    Outcome<void> connected = connectTo(pg, address, password);
    wipe(password);
    if (!connected)
        return connected.failure();
    Migrated versions;
    try {
        pg.exec(QStringLiteral("SELECT set_config('search_path', quote_ident($1), false)"), {address.schema});
        requireSchema(pg, address);
        versions.before = storage::pg::schemaVersion(pg);
        storage::pg::migrate(pg);
        versions.after = storage::pg::schemaVersion(pg);
    } catch (const StorageError& e) {
        return refusal(e);
    }
    return versions;
}

void Database::setOnConnect(std::function<void(Database&)> step)
{
    m_onConnect = std::move(step);
}

const ServerAddress* Database::serverAddress() const
{
    return m_server ? &m_server->address : nullptr;
}

void Database::useSchema(PgConnection& pg)
{
    // The program's unqualified names find its tables in the address's schema (TEMP ones first).
    pg.exec(QStringLiteral("SELECT set_config('search_path', quote_ident($1), false)"),
            {m_server->address.schema});
}

PgConnection& Database::serverConnection()
{
    PgConnection& pg = m_server->pg;
    if (pg.isOpen())
        return pg;
    // Lost before (the server restarted, the network dropped): this statement connects again.
    QString error;
    if (!pg.open(m_server->address, m_server->password, &error))
        throw StorageError(error.toStdString());
    m_server->tables.clear(); // a TEMP table is a new one on a new connection
    try {
        useSchema(pg);
        if (m_onConnect)
            m_onConnect(*this);
    } catch (...) {
        pg.close();
        throw;
    }
    return pg;
}

PgConnection::Rows Database::serverExec(const QString& sql, const QVariantList& params)
{
    PgConnection& pg = serverConnection();
    try {
        return pg.exec(numberedMarks(sql), params);
    } catch (const StorageError& e) {
        const int code = codeForState(pg.lastState());
        if (code == SQLITE_READONLY)
            throw StorageError((readOnlyRoleMessage() + QLatin1Char(' ')).toStdString() + e.what(), code);
        throw StorageError(e.what(), code);
    }
}

QString Database::readOnlyMessage() const
{
    return m_server ? readOnlyRoleMessage() : readOnlyFileMessage();
}

void Database::refuseChange() const
{
    if (m_server)
        throw StorageError(readOnlyRoleMessage().toStdString(), SQLITE_READONLY);
    storage::throwReadOnly(m_db);
}

Database::Rows Database::query(const QString& sql, const QVariantList& params)
{
    Rows out;
    if (m_server) {
        PgConnection::Rows r = serverExec(sql, params);
        // The tables the columns come from, by their OIDs (read once per connection).
        QStringList unknown;
        for (unsigned oid : std::as_const(r.tables))
            if (oid != 0 && !m_server->tables.contains(oid) && !unknown.contains(QString::number(oid)))
                unknown << QString::number(oid);
        if (!unknown.isEmpty()) {
            const auto names =
                serverExec(QStringLiteral("SELECT c.oid::bigint, c.relname::text, n.nspname::text "
                                          "FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                          "c.relnamespace WHERE c.oid = ANY ($1::oid[])"),
                           {QStringLiteral("{%1}").arg(unknown.join(QLatin1Char(',')))});
            for (const auto& row : names.rows)
                m_server->tables.insert(unsigned(row.value(0).toLongLong()),
                                        {row.value(1).toString(), row.value(2).toString()});
        }
        for (int i = 0; i < r.columns.size(); ++i) {
            Column c;
            c.kind = kindOfServerType(r.types.value(i));
            c.name = r.columns[i];
            if (const unsigned oid = r.tables.value(i); oid != 0) {
                const auto table = m_server->tables.value(oid);
                c.name = storage::pg::programColumnName(table.first, r.columns[i]);
                c.source = r.columns[i];
                c.table = table.first;
                c.schema = table.second;
            }
            out.columns << c;
        }
        out.rows = std::move(r.rows);
        return out;
    }
    if (!m_db)
        throw StorageError(QCoreApplication::translate("Storage", "База данных не открыта").toStdString());
    storage::Statement st(m_db, sql);
    st.bindAll(params);
    for (int i = 0; i < st.columnCount(); ++i) {
        Column c;
        c.name = st.columnName(i);
        c.kind = kindOfDeclared(st.columnDeclType(i));
        c.table = st.columnTable(i);
        if (!c.table.isEmpty()) {
            c.source = c.name;
            c.schema = st.columnDatabase(i);
        }
        out.columns << c;
    }
    while (st.step()) {
        QVector<QVariant> row(out.columns.size());
        for (int i = 0; i < out.columns.size(); ++i)
            row[i] = st.column(i);
        out.rows << row;
    }
    return out;
}

qint64 Database::execCount(const QString& sql, const QVariantList& params)
{
    if (m_server)
        return serverExec(sql, params).affected;
    exec(sql, params);
    return sqlite3_changes(m_db);
}

QVariant Database::insertRow(const QString& table, const QString& idColumn, const QStringList& columns,
                             const QVariantList& values)
{
    QStringList names, marks;
    for (const QString& c : columns) {
        names << storage::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    QString sql = names.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(storage::quoteIdentifier(table))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(storage::quoteIdentifier(table), names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    if (m_server)
        return serverExec(sql + QStringLiteral(" RETURNING ") + storage::quoteIdentifier(idColumn), values)
            .rows.value(0)
            .value(0);
    exec(sql, values);
    return QVariant(qlonglong(sqlite3_last_insert_rowid(m_db)));
}

qint64 Database::changeCount()
{
    if (m_server)
        return -1;
    return scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
}

int Database::schemaVersion()
{
    if (m_server)
        return storage::pg::schemaVersion(serverConnection());
    // A file of an earlier program has no version in its header: its tables are the first version.
    const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (version > 0)
        return version;
    return scalar(QStringLiteral(
                      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Tab_Dannye'"))
                       .toInt()
                   > 0
               ? 1
               : 0;
}

bool Database::isSchemaReadOnly(const QString& schema) const
{
    if (m_server)
        return m_server->readOnly && !schema.startsWith(QLatin1String("pg_temp"));
    return m_db && !schema.isEmpty() && sqlite3_db_readonly(m_db, schema.toUtf8().constData()) == 1;
}

Outcome<void> Database::open(const QString& path, QString password, OpenMode mode)
{
    close();
    auto refuse = [&](Failure::Kind kind, const QString& text) {
        wipe(password);
        return Failure{kind, text.arg(QDir::toNativeSeparators(path)), {}};
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        // A folder the user may not enter hides the file: that is no missing file.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable())
            return refuse(Failure::Kind::Denied, QCoreApplication::translate(
                                                     "Storage", "Нет права доступа к папке базы данных: %1"));
        return refuse(Failure::Kind::Missing,
                      QCoreApplication::translate("Storage", "Файл базы данных не найден: %1"));
    }
    if (!info.isFile())
        return refuse(Failure::Kind::Unreadable,
                      QCoreApplication::translate("Storage", "Это не файл базы данных: %1"));
    if (!info.isReadable())
        return refuse(Failure::Kind::Denied,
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
        Failure failure{classifyOpenFailure(rc, db), describeOpenFailure(rc, db), engineWords(rc, db)};
        sqlite3_close_v2(db);
        return failure;
    }
    m_db = db;
    return {};
}

bool Database::isReadOnly() const
{
    if (m_server)
        return m_server->readOnly;
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Database::checkWritable() const
{
    if (isReadOnly())
        refuseChange();
}

void Database::close()
{
    if (m_server) {
        wipe(m_server->password);
        m_server.reset();
    }
    if (!m_db)
        return;
    // Every statement of this layer is finalized when it is done, so nothing keeps the file open.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void Database::exec(const QString& sql, const QVariantList& params)
{
    if (m_server) {
        serverExec(sql, params);
        return;
    }
    if (!m_db)
        throw StorageError(QCoreApplication::translate("Storage", "База данных не открыта").toStdString());
    storage::Statement st(m_db, sql);
    st.bindAll(params);
    while (st.step()) {
    }
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    if (m_server)
        return serverExec(sql, params).rows.value(0).value(0);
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
    if (m_server) {
        for (const QVariantList& params : rows)
            serverExec(sql, params);
        return;
    }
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

Outcome<void> Database::rekey(QString newPassword)
{
    if (m_server) {
        wipe(newPassword);
        return Failure{Failure::Kind::Other,
                       QCoreApplication::translate(
                           "Storage", "Пароль пользователя сервера меняет администратор сервера PostgreSQL."),
                       {}};
    }
    if (!m_db || newPassword.isEmpty() || isReadOnly()) {
        wipe(newPassword);
        if (!m_db)
            return Failure{
                Failure::Kind::Other, QCoreApplication::translate("Storage", "База данных не открыта"), {}};
        if (isReadOnly())
            return Failure{Failure::Kind::NotWritten, readOnlyFileMessage(), {}};
        return Failure{
            Failure::Kind::Refused, QCoreApplication::translate("Storage", "Новый пароль пуст"), {}};
    }
    QByteArray key = newPassword.toUtf8();
    wipe(newPassword);
    const int rc = sqlite3_rekey(m_db, key.constData(), int(key.size()));
    wipe(key);
    if (rc != SQLITE_OK) {
        const QString engine = QString::fromUtf8(sqlite3_errmsg(m_db));
        return Failure{
            isBusyCode(rc) ? Failure::Kind::Busy : Failure::Kind::NotWritten,
            storage::explainEngineCode(rc, m_db) + QStringLiteral(" (") + engine + QLatin1Char(')'), engine};
    }
    return {};
}

void Database::setBusyTimeout(int ms)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool StorageError::isBusy() const
{
    return isBusyCode(m_code);
}

bool StorageError::isDuplicate() const
{
    return m_code == SQLITE_CONSTRAINT_UNIQUE;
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

QString readOnlyRoleMessage()
{
    return QCoreApplication::translate(
        "Storage", "Ваша роль на сервере PostgreSQL позволяет только читать: наборы данных можно загружать "
                   "и рассчитывать, но не сохранять и не править. Изменения не записаны.");
}

void Database::beginTransaction()
{
    if (m_server) {
        exec(QStringLiteral("BEGIN"));
        return;
    }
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
    if (m_server) {
        if (m_server->pg.inTransaction()) {
            try {
                m_server->pg.exec(QStringLiteral("ROLLBACK"));
            } catch (...) {
                // The transaction must not outlive this: closed, the connection takes it with it on
                // the server, and the next statement reports the connection lost (a lost one has
                // dropped the transaction already).
                m_server->pg.close();
            }
        }
        return;
    }
    if (m_db && sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::inTransaction() const
{
    if (m_server)
        return m_server->pg.inTransaction();
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

Outcome<void> Database::createFromSeed(const QString& path, const QString& password, const QString& seedSql)
{
    // Whatever stops it, the file the seed was for is not written.
    auto notWritten = [](const QString& text, const QString& detail = {}) {
        return Failure{Failure::Kind::NotWritten, text, detail};
    };
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return notWritten(QCoreApplication::translate("Storage", "Файл уже существует: %1")
                              .arg(QDir::toNativeSeparators(path)));
    if (!QDir().mkpath(info.absolutePath()))
        return notWritten(QCoreApplication::translate("Storage", "Не удаётся создать папку %1")
                              .arg(QDir::toNativeSeparators(info.absolutePath())));
    // Claim the name exclusively first: should another program create the file between the check
    // above and now, this fails instead of the engine opening (and overwriting) that file.
    {
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return notWritten(QCoreApplication::translate("Storage", "Не удаётся создать %1: %2")
                                  .arg(QDir::toNativeSeparators(path), claim.errorString()),
                              claim.errorString());
    }

    // An empty file is an empty database to the engine; the key makes it an encrypted one.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QString failure;
    QString engine; // the engine's own words, when it said any
    if (rc == SQLITE_OK)
        rc = applyKey(db, password);
    if (rc == SQLITE_OK) {
        char* message = nullptr;
        // The tables' version goes into the file's header with them (see schemaVersion()).
        const QByteArray script = "BEGIN;\n" + seedSql.toUtf8() + "\nPRAGMA user_version = "
                                  + QByteArray::number(kFileSchemaVersion) + ";\nCOMMIT;";
        rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            engine = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
            failure = QCoreApplication::translate("Storage", "Начальные данные не записаны: %1").arg(engine);
            sqlite3_free(message);
        }
    } else {
        engine = engineWords(rc, db);
        failure = engine;
    }
    // Closing without COMMIT drops a half-run script; the half-made file is then removed below.
    if (sqlite3_close(db) != SQLITE_OK && failure.isEmpty())
        failure = QCoreApplication::translate("Storage", "Не удаётся закрыть новый файл базы данных");
    if (!failure.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        return notWritten(failure, engine);
    }
    return {};
}

QString Database::builtInSeed()
{
    QFile f(QStringLiteral(":/data/seed.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList Database::builtInSeedStatements()
{
    // Comments first (they may hold a semicolon), then one statement per semicolon.
    QString script;
    for (const QString& line : builtInSeed().split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            script += line + QLatin1Char('\n');
    QStringList statements;
    for (const QString& statement : script.split(QLatin1Char(';')))
        if (const QString sql = statement.trimmed(); !sql.isEmpty())
            statements << sql;
    return statements;
}

Outcome<void> setDatabasePassword(const QString& password)
{
    return settings::write(settings::keys::DatabasePassword, password);
}

QString databasePassword()
{
    return settings::read(settings::keys::DatabasePassword);
}
