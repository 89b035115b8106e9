#pragma once
// One prepared statement of the engine, finalized when it goes out of scope (storage-internal).

#include "database.h"

#include <sqlcipher/sqlite3.h>

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace storage {

/// Throws StorageError for the connection's last failure: what it means in Russian, then the
/// engine's message.
[[noreturn]] void throwEngineError(sqlite3* db, const QString& context = {});
/// Throws StorageError (isReadOnly()) for a change refused before it reaches a file opened
/// read-only: readOnlyFileMessage(), the file's path in brackets.
[[noreturn]] void throwReadOnly(sqlite3* db);
/// The Russian explanation of an engine result code for the file of `db` (what happened, what to do).
QString explainEngineCode(int code, sqlite3* db);

/// Quotes an identifier (table or column name) for the statement text: "name", inner quotes doubled.
QString quoteIdentifier(const QString& name);

class Statement {
public:
    /// Prepares exactly one statement; throws StorageError on a syntax error or trailing text.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Binds the values to the parameters 1..n: null or invalid as NULL, numbers as integers or
    /// reals, anything else as text.
    void bindAll(const QVariantList& params);
    void bind(int index1, const QVariant& value);
    /// Next row: true while there is one, false when done; throws StorageError on failure.
    bool step();
    /// Makes the statement ready for another run with new parameters.
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QString columnDeclType(int i) const; // empty for an expression
    QString columnTable(int i) const;    // table the column comes from; empty for an expression
    QString columnDatabase(int i) const; // "main", "temp" or an attached name; empty for an expression
    /// Cell of the current row: NULL as an invalid QVariant, INTEGER as qlonglong, REAL as double,
    /// TEXT as QString, BLOB as QByteArray.
    QVariant column(int i) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace storage
