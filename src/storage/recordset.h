#pragma once
// A query over the database with a client-side snapshot of its rows, taken when it is opened.
// Rows posted through one record set are not seen by another until that one is reopened.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "database.h"

/// A cell as plain text: a number in its shortest C form ("12.5", "1e-06"), a whole number as it is,
/// NULL as an empty text, a text as it is.
QString plainText(const QVariant& cell);

/// What a column refuses to take: a sentence for the user naming the value and the column
/// (isValueRefused()); `beyondRange` for a number too large for it.
StorageError refusedValue(const QString& value, const QString& column, bool beyondRange);

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };

class RecordSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    /// The record set works on `db`, which must outlive it.
    RecordSet(Database& db, QString sql = {}, QObject* parent = nullptr);

    // The statement text (no parameters). Changing it closes nothing by itself.
    QString sql() const { return m_sql; }
    void setSql(const QString& sql) { m_sql = sql; }

    /// Runs the statement and takes the snapshot; the first row becomes current. A pending row is
    /// dropped. A reopen (open while open) keeps hidden fields of the same name hidden. Throws
    /// StorageError (the record set is then closed).
    void open();
    /// Reads the rows again from the file when another connection has changed it since the last read,
    /// the current row kept where it still is (by its ID). Nothing is read while a row is pending, so
    /// what the user typed is neither lost nor written over. Throws StorageError.
    void refresh();
    /// Drops the snapshot and a pending row.
    void close();
    /// Whether rows can be written: every column comes straight from the table named after FROM,
    /// and it has an `ID` column. Aggregate statements are read-only.
    bool isWritable() const { return m_writable; }
    /// The table the rows are written to lies in a file opened read-only (Database::isReadOnly();
    /// a TEMP table does not): Insert, Append, Edit and Delete then throw StorageError
    /// (isReadOnly()) before anything changes.
    bool isReadOnly() const;
    /// What the user is told when isReadOnly() refuses a change (the file's or the server role's words).
    QString readOnlyMessage() const;
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int RecordCount() const;
    /// 1-based position of the current row, 0 when there is none.
    int RecNo() const;
    /// Makes row `recNo` (1-based) current; outside 1..RecordCount throws StorageError.
    /// A pending row is posted first when another row becomes current.
    void setRecNo(int recNo);

    QStringList fieldNames() const;
    /// Column of a field, the exact name first, otherwise letter case ignored; -1 when missing.
    int fieldIndex(const QString& name) const;
    bool isFieldVisible(const QString& name) const;
    void setFieldVisible(const QString& name, bool visible);

    // Values of the current row, as the file holds them: reals, whole numbers, texts, NULL. A missing
    // column, or no current row, throws StorageError. An empty (NULL) cell reads as 0 or as an empty
    // text; a text cell read as a number must be one in the C form ("12.5").
    double asFloat(const QString& field) const;
    int asInteger(const QString& field) const;
    /// A text cell as it is; a number in its shortest C form ("12.5", "1e-06"). How the user sees a
    /// number is the window's to say.
    QString asString(const QString& field) const;
    double firstFieldAsFloat() const; // Fields[0]
    QString firstFieldAsString() const;
    /// Raw snapshot cell (row and column from 0): NULL or outside the snapshot as an invalid QVariant.
    QVariant value(int row0, int column) const;
    /// What the column's type holds (a real, a whole number, a text); a missing column throws.
    Database::Column::Kind fieldKind(const QString& field) const;

    /// Writes the current row's field (the row must be in Edit or Insert state; `ID` is the
    /// database's). A real or whole-number column takes a number, NULL, or a text in the C form
    /// ("12.5"; an empty text stores NULL); another text, or a number the column cannot hold, throws
    /// refusedValue() (the row keeps its value). A text column keeps a number as its C form.
    void setAsFloat(const QString& field, double value);
    void setAsString(const QString& field, const QString& text);
    void setValue(const QString& field, const QVariant& value);

    /// First row, in snapshot order, whose column (as asString() reads it) begins with `value`
    /// (PartialKey) or equals it, letter case ignored (CaseInsensitive; Cyrillic included). An empty value
    /// matches only an empty cell. Returns false and leaves the current row unchanged when nothing matches.
    /// A pending row is posted first. `options` combines LocateOption values.
    bool Locate(const QString& field, const QString& value, int options);
    /// The row whose ID is `id` made current (a pending row posted first); false, the current row
    /// unchanged, when the snapshot holds none.
    bool locateId(qint64 id);

    // Writes go to the table named after FROM, with bound values, inside the database's open
    // transaction when there is one (none of them starts its own). All throw StorageError; a
    // failed Post leaves the row pending.
    void Insert(); // a new empty row at the current position becomes current, in Insert state
    void Append(); // as Insert, but the new row goes after the last one
    void Edit();   // the current row enters Edit state
    void Post();   // writes the pending row to the table; a new row gets its ID from the database
    void Cancel(); // drops a pending insert or edit
    void Delete(); // deletes the current row from the table; the next row becomes current

signals:
    // Each change of the snapshot's shape is announced before it is made (the "about" signals)
    // and reported after it, so that models can pair begin/end of their row changes.
    void aboutToReset(); // before open, close or a change of field visibility
    void opened();       // a new snapshot (open, reopen)
    void closed();
    void rowAboutToBeInserted(int row0);
    void rowInserted(int row0); // a pending row was inserted into the snapshot
    void rowAboutToBeRemoved(int row0);
    void rowRemoved(int row0);
    void rowChanged(int row0);     // values of a row changed (a field set, post, cancel of an edit)
    void currentChanged(int row0); // -1 when none
    void stateChanged();
    void fieldsChanged(); // the visibility of a field changed

public:
    struct Column {
        QString name;
        QString source; // the name in the table (a server folds unquoted names); empty for an expression
        Database::Column::Kind kind = Database::Column::Kind::Other; // what the column's type holds
        bool visible = true;
    };

private:
    int columnOrThrow(const QString& field) const;
    const QVariant& cell(const QString& field) const;
    void requireCurrent() const;
    void requirePending(const char* what) const;
    void requireWritable() const;
    void checkBrowseMode();
    void beginInsert(int row0);
    void setState(State s);
    void setCurrent(int row0);
    QVariant convertForColumn(const Column& c, const QVariant& value) const;

    Database& m_db;
    QString m_sql;
    QString m_table;  // the table named after FROM, as the engine names it, for writes
    QString m_schema; // the database or schema that table lies in ("main", "temp", a server's)
    QVector<Column> m_columns;
    QVector<QVector<QVariant>> m_rows;
    QVector<QVariant> m_saved; // the row as it was before Edit
    int m_returnRow = -1;      // the row current before Insert, made current again by Cancel
    int m_current = -1;
    qint64 m_dataVersion = -1; // the file's change count by other connections at the last read
    State m_state = State::Inactive;
    bool m_writable = false;
};
