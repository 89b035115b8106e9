#include "sqlitestmt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace storage {

QString explainEngineCode(int code, sqlite3* db)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString folder = file && *file
                               ? QDir::toNativeSeparators(QFileInfo(QString::fromUtf8(file)).absolutePath())
                               : QString();
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate(
            "Storage", "Файл базы данных занят другой программой. Повторите попытку, когда она "
                       "закончит запись.");
    case SQLITE_READONLY:
        // A write on a connection that holds the file read-only (the user may not write it).
        return readOnlyFileMessage();
    case SQLITE_CANTOPEN:
        // The file is writable but its journal cannot be made beside it.
        return QCoreApplication::translate(
                   "Storage", "Нет права записи в папку базы данных «%1» или в её файл: изменения не "
                              "записаны. Проверьте права доступа к папке.")
            .arg(folder);
    case SQLITE_FULL:
        return QCoreApplication::translate("Storage",
                                           "На диске с базой данных нет места: изменения не записаны.");
    case SQLITE_IOERR:
        return QCoreApplication::translate("Storage", "Ошибка чтения или записи файла базы данных.");
    case SQLITE_NOTADB:
        return QCoreApplication::translate("Storage",
                                           "Неверный пароль базы данных, или файл не является базой данных.");
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("Storage", "Файл базы данных повреждён.");
    case SQLITE_CONSTRAINT:
        return QCoreApplication::translate("Storage", "База данных не приняла значения.");
    case SQLITE_ERROR:
        return QCoreApplication::translate("Storage", "Ошибка в запросе к базе данных.");
    default:
        return QCoreApplication::translate("Storage", "Ошибка базы данных.");
    }
}

void throwEngineError(sqlite3* db, const QString& context)
{
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_MISUSE;
    const QString engine = QString::fromUtf8(db ? sqlite3_errmsg(db) : "no database connection");
    QString text = explainEngineCode(code, db) + QStringLiteral(" (") + engine + QLatin1Char(')');
    if (!context.isEmpty())
        text = context + QStringLiteral(": ") + text;
    throw StorageError(text.toStdString(), code);
}

void throwReadOnly(sqlite3* db)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    QString text = readOnlyFileMessage();
    if (file && *file)
        text += QStringLiteral(" (") + QDir::toNativeSeparators(QString::fromUtf8(file)) + QLatin1Char(')');
    throw StorageError(text.toStdString(), SQLITE_READONLY);
}

QString quoteIdentifier(const QString& name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail) != SQLITE_OK)
        throwEngineError(db);
    if (!m_stmt)
        throw StorageError(QCoreApplication::translate("Storage", "Пустой запрос").toStdString());
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw StorageError(
            QCoreApplication::translate("Storage", "Запрос должен состоять из одной команды").toStdString());
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bindAll(const QVariantList& params)
{
    if (params.size() != sqlite3_bind_parameter_count(m_stmt))
        throw StorageError(
            QCoreApplication::translate("Storage", "Неверное число параметров запроса").toStdString());
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
}

void Statement::bind(int index1, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index1);
    } else {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index1, value.toDouble());
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index1, value.toLongLong());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, index1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throwEngineError(m_db);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throwEngineError(m_db);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString Statement::columnDeclType(int i) const
{
    const char* t = sqlite3_column_decltype(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::columnTable(int i) const
{
    const char* t = sqlite3_column_table_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::columnDatabase(int i) const
{
    const char* t = sqlite3_column_database_name(m_stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

QVariant Statement::column(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return {};
    }
}

} // namespace storage
