/*
 * Runs a statement, keeps its rows in memory as a snapshot and writes changed rows back to the
 * table one at a time. open() fills the snapshot and decides whether it can be written; Insert(),
 * Append() and Edit() make a row pending, setValue() changes its cells in memory, and Post() sends
 * it to the database or Cancel() takes it back. Only the current row can be pending, so the
 * methods that move to another row call checkBrowseMode() first, which posts it. Delete() works on
 * the table at once.
 */
#include "recordset.h"

#include <optional>

#include "database.h"
#include "numfmt.h"
#include "sqlitestmt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw StorageError(text.toStdString());
}

// The table the rows are written to: the one named after FROM (quoted or plain).
QString tableAfterFrom(const QString& sql)
{
    // Group 1 is a name in double quotes, 2 one in brackets, 3 one in backticks, 4 a plain one,
    // which ends at a space, quote, comma, semicolon or parenthesis.
    static const QRegularExpression re(
        QString::fromLatin1(R"re(\bFROM\s+(?:"((?:[^"]|"")+)"|\[([^\]]+)\]|`([^`]+)`|([^\s;,()"]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return {};
    // A doubled quote inside a quoted name stands for one: FROM "a""b" gives a"b.
    if (!m.captured(1).isEmpty())
        return m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    for (int i = 2; i <= 4; ++i)
        if (!m.captured(i).isEmpty())
            return m.captured(i);
    return {};
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Two NULLs are equal here, and a whole 1 differs from a real 1.0. setValue() and Post() rely on
// this to tell whether a cell has changed.
bool sameCell(const QVariant& a, const QVariant& b)
{
    if (isNull(a) || isNull(b))
        return isNull(a) == isNull(b);
    return a.typeId() == b.typeId() && a == b;
}

const QString IdField = QStringLiteral("ID");

} // namespace

QString plainText(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return {};
    switch (cell.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double, with a point whatever the user's
        // locale: 0.1 gives "0.1".
        return QString::number(cell.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(cell.toLongLong());
    default:
        return cell.toString();
    }
}

StorageError refusedValue(const QString& value, const QString& column, bool beyondRange)
{
    const QString need = beyondRange
                             ? QCoreApplication::translate("Storage", "такое число столбец не вмещает")
                             : QCoreApplication::translate("Storage", "нужно число");
    // The three texts go in with one arg() call, so a "%2" typed by the user stays as it is and is
    // not taken for a placeholder.
    return StorageError(
        QCoreApplication::translate("Storage", "Значение «%1» не подходит для столбца «%2»: %3.")
            .arg(value, column, need)
            .toStdString(),
        StorageError::ValueRefused);
}

RecordSet::RecordSet(Database& db, QString sql, QObject* parent)
    : QObject(parent), m_db(db), m_sql(std::move(sql))
{
}

// Reads the rows again through open(), then looks for the old current row by its ID, since its
// position may have changed. When that row is gone, the first row stays current, as open() left
// it.
void RecordSet::refresh()
{
    if (!isActive() || m_state != State::Browse)
        return;
    // The file counts the commits of other connections: an unchanged count means the snapshot
    // still shows the file (this connection's own writes went through the record sets). A server
    // keeps no such count: its rows are read again every time.
    const qint64 version = m_db.changeCount();
    // A negative count means that there is none to compare, so the rows are read again.
    if (version >= 0 && version == m_dataVersion)
        return;
    // The ID has to be taken before open(), which replaces m_rows and m_current.
    const int idCol = fieldIndex(IdField);
    const QVariant id =
        idCol >= 0 && m_current >= 0 && m_current < m_rows.size() ? m_rows[m_current][idCol] : QVariant();
    open();
    if (!id.isValid())
        return;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows[r][idCol] == id) {
            setRecNo(r + 1);
            break;
        }
    }
}

// Reads into local variables first and touches the members only after the query has succeeded,
// between aboutToReset() and opened(). Receivers of opened() therefore find the new rows, columns
// and state together.
void RecordSet::open()
{
    // Fields hidden before a reopen stay hidden (the grids hide ID once, after connecting).
    QStringList hidden;
    // The names come from m_columns, which close() empties: a set that was closed in between shows
    // all its fields again.
    for (const Column& c : std::as_const(m_columns))
        if (!c.visible)
            hidden << c.name;
    if (!m_db.isOpen()) {
        close();
        fail(QCoreApplication::translate("Storage", "База данных не открыта"));
    }
    // An open set is replaced in one reset of its views once the new rows are read; when the
    // reading fails it is closed, as a set that could not be opened.
    Database::Rows result;
    qint64 version = -1;
    try {
        result = m_db.query(m_sql);
        version = m_db.changeCount();
    } catch (...) {
        close();
        throw;
    }
    const QString from = tableAfterFrom(m_sql);
    QVector<Column> columns;
    // One foreign or computed column is enough to make the whole set read-only, as is a statement
    // with no table name after FROM. SELECT a, a * 2 FROM t can be read but not written.
    bool writable = !from.isEmpty();
    QString table, schema = QStringLiteral("main");
    for (const Database::Column& rc : std::as_const(result.columns)) {
        Column c;
        c.name = rc.name;
        c.source = rc.source;
        c.kind = rc.kind;
        c.visible = !hidden.contains(c.name);
        if (rc.table.compare(from, Qt::CaseInsensitive) != 0) {
            writable = false; // an expression or a column of another table
        } else {
            table = rc.table; // as the engine names it (a server folds unquoted names)
            schema = rc.schema;
        }
        columns << c;
    }

    emit aboutToReset();
    m_table = table;
    m_schema = schema;
    m_columns = columns;
    m_rows = std::move(result.rows);
    m_dataVersion = version;
    // Without an ID column, Post() and Delete() would have nothing to name the row by in their
    // WHERE clause.
    m_writable = writable && fieldIndex(IdField) >= 0;
    m_saved.clear();
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_state = State::Browse;
    emit opened();
    emit currentChanged(m_current);
    emit stateChanged();
}

// A set that is not open emits nothing. The statement text is kept, so open() can run it again.
void RecordSet::close()
{
    if (!isActive())
        return;
    emit aboutToReset();
    m_rows.clear();
    m_columns.clear();
    m_saved.clear();
    m_table.clear();
    m_schema.clear();
    m_writable = false;
    m_current = -1;
    m_state = State::Inactive;
    emit closed();
    emit currentChanged(-1);
    emit stateChanged();
}

int RecordSet::RecordCount() const
{
    return int(m_rows.size());
}

int RecordSet::RecNo() const
{
    return m_current + 1;
}

void RecordSet::setRecNo(int recNo)
{
    if (recNo < 1 || recNo > RecordCount())
        fail(QCoreApplication::translate("Storage", "Строки %1 нет (строки 1..%2)")
                 .arg(recNo)
                 .arg(RecordCount()));
    // Asking for the row that is already current leaves a pending row pending; it is posted only
    // on a real move.
    if (recNo - 1 == m_current)
        return;
    // When the post fails, its exception leaves from here and the current row stays where it was.
    checkBrowseMode();
    setCurrent(recNo - 1);
}

QStringList RecordSet::fieldNames() const
{
    QStringList names;
    for (const Column& c : m_columns)
        names << c.name;
    return names;
}

// Two passes, so that an exact match further right wins over a looser one: with columns "Name" and
// "name", asking for "name" gives index 1.
int RecordSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name == name)
            return i;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RecordSet::isFieldVisible(const QString& name) const
{
    return m_columns[columnOrThrow(name)].visible;
}

void RecordSet::setFieldVisible(const QString& name, bool visible)
{
    Column& c = m_columns[columnOrThrow(name)];
    if (c.visible == visible)
        return;
    // To a view a hidden field is a change in its number of columns, hence a full reset;
    // fieldsChanged() ends it. The current row and its state are not touched.
    emit aboutToReset();
    c.visible = visible;
    emit fieldsChanged();
}

// NULL and blank text count as 0, and other text must parse as a number. asInteger() and
// firstFieldAsFloat() also read through here, so they follow the same rules.
double RecordSet::asFloat(const QString& field) const
{
    const QVariant& v = cell(field);
    if (isNull(v))
        return 0.0;
    if (v.typeId() == QMetaType::QString) {
        double d = 0.0;
        if (v.toString().trimmed().isEmpty())
            return 0.0;
        if (!numfmt::ParseCForm(v.toString().toStdString(), d))
            fail(
                QCoreApplication::translate("Storage", "«%1» — не число (поле %2)").arg(v.toString(), field));
        return d;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        fail(QCoreApplication::translate("Storage", "В поле %1 не число").arg(field));
    return d;
}

int RecordSet::asInteger(const QString& field) const
{
    const QVariant& v = cell(field);
    // A whole number is checked and narrowed directly, without a detour through double.
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong i = v.toLongLong();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            fail(QCoreApplication::translate("Storage", "Значение поля %1 вне диапазона целых чисел")
                     .arg(field));
        return int(i);
    }
    // A real is rounded to the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
    const double r = std::nearbyint(asFloat(field));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // 2147483647.4 rounds to the largest int and passes; 2147483647.5 rounds to 2147483648 and
    // throws.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        fail(QCoreApplication::translate("Storage", "Значение поля %1 вне диапазона целых чисел").arg(field));
    return int(r);
}

QString RecordSet::asString(const QString& field) const
{
    return plainText(cell(field));
}

Database::Column::Kind RecordSet::fieldKind(const QString& field) const
{
    return m_columns[columnOrThrow(field)].kind;
}

// Suits statements that return one value. A result without rows throws, because there is no
// current row to read.
double RecordSet::firstFieldAsFloat() const
{
    if (m_columns.isEmpty())
        fail(QCoreApplication::translate("Storage", "В запросе нет полей"));
    return asFloat(m_columns[0].name);
}

QString RecordSet::firstFieldAsString() const
{
    if (m_columns.isEmpty())
        fail(QCoreApplication::translate("Storage", "В запросе нет полей"));
    return asString(m_columns[0].name);
}

// Unlike cell(), this needs no current row and does not throw, so it can be asked for any
// position.
QVariant RecordSet::value(int row0, int column) const
{
    if (row0 < 0 || row0 >= m_rows.size() || column < 0 || column >= m_columns.size())
        return {};
    return m_rows[row0][column];
}

void RecordSet::setAsFloat(const QString& field, double value)
{
    setValue(field, QVariant(value));
}

void RecordSet::setAsString(const QString& field, const QString& text)
{
    setValue(field, QVariant(text));
}

// Changes the cell in the snapshot only; the table gets it with Post(). The checks and the
// conversion come before the assignment, so a refused value leaves the old one in place.
void RecordSet::setValue(const QString& field, const QVariant& value)
{
    const int col = columnOrThrow(field);
    // This also guarantees that m_current is a valid index for the lines below.
    requirePending("A field is written");
    if (m_columns[col].name.compare(IdField, Qt::CaseInsensitive) == 0)
        fail(QCoreApplication::translate("Storage", "Номер строки (ID) назначает база данных"));
    const QVariant converted = convertForColumn(m_columns[col], value);
    QVariant& target = m_rows[m_current][col];
    // An unchanged value sends no signal, so views do not repaint for nothing.
    if (sameCell(target, converted))
        return;
    target = converted;
    emit rowChanged(m_current);
}

// Brings a value to the type its column holds, so that sameCell() later compares like with like.
// Text "12.5" becomes the real 12.5 in a real column, and the real 12.5 becomes the text "12.5" in
// a text column.
QVariant RecordSet::convertForColumn(const Column& c, const QVariant& value) const
{
    if (isNull(value))
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    using Kind = Database::Column::Kind;
    if (c.kind == Kind::Real || c.kind == Kind::Integer) {
        double d = 0.0;
        if (isText) {
            if (value.toString().trimmed().isEmpty())
                return {}; // an emptied cell stores NULL, which reads back as 0
            bool beyond = false;
            if (!numfmt::ParseCForm(value.toString().toStdString(), d, &beyond))
                throw refusedValue(value.toString(), c.name, beyond);
        } else {
            bool ok = false;
            d = value.toDouble(&ok);
            if (!ok)
                throw refusedValue(value.toString(), c.name, false);
        }
        if (c.kind == Kind::Integer) {
            // Halves go to the even number, so "2.5" is stored as 2.
            const double r = std::nearbyint(d);
            // The limit lies just under 2^63 (about 9.223e18), beyond which the cast to qlonglong
            // would be undefined. NaN and infinity fail the test as well.
            if (!(std::abs(r) < 9.2e18))
                throw refusedValue(value.toString(), c.name, true);
            return QVariant(qlonglong(r));
        }
        // The engine cannot hold NaN: it would store NULL, so the snapshot shows what the file has.
        if (std::isnan(d))
            return {};
        return QVariant(d);
    }
    if (c.kind == Kind::Text)
        return QVariant(plainText(value));
    return value;
}

// Compares the cells as plainText() shows them, so a real 12.5 is found by "12.5" and, with
// PartialKey, by "12". The search starts at the first row each time, so repeating a call finds the
// same row, not the next one.
bool RecordSet::Locate(const QString& field, const QString& value, int options)
{
    const int col = columnOrThrow(field);
    checkBrowseMode();
    // The options are bits: 1 ignores letter case, 2 matches a prefix, 3 does both.
    const Qt::CaseSensitivity cs =
        (options & int(LocateOption::CaseInsensitive)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options & int(LocateOption::PartialKey);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QString text = plainText(m_rows[r][col]);
        // An empty key is no prefix: it finds only an empty cell.
        const bool match = value.isEmpty() ? text.isEmpty()
                           : partial       ? text.startsWith(value, cs)
                                           : text.compare(value, cs) == 0;
        if (match) {
            setCurrent(r);
            return true;
        }
    }
    return false;
}

bool RecordSet::locateId(qint64 id)
{
    const int col = columnOrThrow(IdField);
    checkBrowseMode();
    for (int r = 0; r < m_rows.size(); ++r) {
        // An empty cell converts to 0, so without the validity test a search for ID 0 would stop
        // at a row that has no ID.
        if (m_rows[r][col].isValid() && m_rows[r][col].toLongLong() == id) {
            setCurrent(r);
            return true;
        }
    }
    return false;
}

void RecordSet::Insert()
{
    requireWritable();
    // Posting comes before the position is taken; if it fails, no new row appears.
    checkBrowseMode();
    // The new row takes the current row's place and pushes that one down; in an empty set it goes
    // to position 0.
    beginInsert(m_current >= 0 ? m_current : int(m_rows.size()));
}

void RecordSet::Append()
{
    requireWritable();
    checkBrowseMode();
    beginInsert(int(m_rows.size()));
}

void RecordSet::beginInsert(int row0)
{
    // Saved before m_current is overwritten, for Cancel(). Append() with row 0 current in a set of
    // five puts the new row at 5 and remembers 0.
    m_returnRow = m_current;
    emit rowAboutToBeInserted(row0);
    // The cells start as invalid variants, that is, as NULL.
    m_rows.insert(row0, QVector<QVariant>(m_columns.size()));
    m_saved.clear();
    m_current = row0;
    m_state = State::Insert;
    emit rowInserted(row0);
    emit currentChanged(row0);
    emit stateChanged();
}

void RecordSet::Edit()
{
    requireWritable();
    requireCurrent();
    if (m_state != State::Browse)
        return; // already pending: the values set so far stay
    // Cancel() puts this copy back, and Post() compares with it to find the changed columns.
    m_saved = m_rows[m_current];
    setState(State::Edit);
}

// Writes the pending row with an INSERT or an UPDATE and returns to Browse. Each failure leaves by
// an exception before the state changes, so the row stays pending with its values and can be
// corrected, posted again or cancelled.
void RecordSet::Post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (!m_db.isOpen())
        fail(QCoreApplication::translate("Storage", "База данных не открыта"));
    const int idCol = fieldIndex(IdField);
    QVector<QVariant>& row = m_rows[m_current];

    if (m_state == State::Insert) {
        QStringList names;
        QVariantList params;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (i == idCol)
                continue;
            names << m_columns[i].source;
            params << row[i];
        }
        // The new ID goes into the snapshot at once, because a later Edit() or Delete() of this
        // row finds it in the table by that number.
        row[idCol] = m_db.insertRow(m_table, m_columns[idCol].source, names, params);
    } else {
        QStringList sets;
        QVariantList params;
        for (int i = 0; i < m_columns.size(); ++i) {
            // Only changed columns are sent, so another program's change to a different column of
            // the row is not overwritten. If only b differs, the statement is UPDATE t SET b = ?
            // WHERE ID = ?, with the names quoted.
            if (i == idCol || sameCell(row[i], m_saved.value(i)))
                continue;
            sets << storage::quoteIdentifier(m_columns[i].source) + QStringLiteral(" = ?");
            params << row[i];
        }
        // An edit that changed nothing runs no statement and simply ends.
        if (!sets.isEmpty()) {
            if (isNull(row[idCol]))
                fail(QCoreApplication::translate("Storage", "У строки нет номера (ID)"));
            // The ID goes last because its placeholder, in WHERE, comes after those in SET.
            params << row[idCol];
            const qint64 changed =
                m_db.execCount(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(storage::quoteIdentifier(m_table), sets.join(QStringLiteral(", ")),
                                        storage::quoteIdentifier(m_columns[idCol].source)),
                               params);
            if (changed == 0)
                fail(QCoreApplication::translate(
                    "Storage",
                    "Строки больше нет в таблице: её удалила другая программа. Изменения не записаны"));
        }
    }
    m_saved.clear();
    m_state = State::Browse;
    emit rowChanged(m_current);
    emit stateChanged();
}

void RecordSet::Cancel()
{
    if (m_state == State::Insert) {
        const int row0 = m_current;
        emit rowAboutToBeRemoved(row0);
        m_rows.remove(row0);
        m_state = State::Browse;
        emit rowRemoved(row0);
        // Back to the row that was current before Insert (it has not moved: the new row was at or after it).
        m_current = std::min(m_returnRow, int(m_rows.size()) - 1);
        // In a set that was empty before the insert, the remembered row is -1 and so is the new
        // current row.
        emit currentChanged(m_current);
        emit stateChanged();
    } else if (m_state == State::Edit) {
        // An edit changed only the snapshot, so putting the copy back undoes it without touching
        // the database.
        m_rows[m_current] = m_saved;
        m_saved.clear();
        m_state = State::Browse;
        emit rowChanged(m_current);
        emit stateChanged();
    }
}

// Deletes in the table first and in the snapshot after that, so a failed statement leaves the row
// on view. Edits still pending on the row are dropped, not posted.
void RecordSet::Delete()
{
    if (m_state == State::Insert) {
        Cancel(); // a row not yet in the table is simply dropped
        return;
    }
    requireWritable();
    requireCurrent();
    const int idCol = fieldIndex(IdField);
    const QVariant id = m_rows[m_current][idCol];
    if (isNull(id))
        fail(QCoreApplication::translate("Storage", "У строки нет номера (ID)"));
    // A row already deleted by another program deletes nothing here; it leaves the snapshot all the same.
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                  .arg(storage::quoteIdentifier(m_table), storage::quoteIdentifier(m_columns[idCol].source)),
              {id});
    const int row0 = m_current;
    const bool wasEditing = m_state == State::Edit;
    emit rowAboutToBeRemoved(row0);
    m_rows.remove(row0);
    m_saved.clear();
    m_state = State::Browse;
    // The next row has moved up into this position; after the last row was deleted, the one before
    // it is taken. With three rows, deleting index 2 gives 1, and deleting the only row gives -1.
    m_current = row0 < m_rows.size() ? row0 : int(m_rows.size()) - 1;
    emit rowRemoved(row0);
    // Sent even when the index is the same number as before, because another row now stands there.
    emit currentChanged(m_current);
    if (wasEditing)
        emit stateChanged();
}

int RecordSet::columnOrThrow(const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        fail(QCoreApplication::translate("Storage", "Поле «%1» не найдено").arg(field));
    return i;
}

// The reference points into the snapshot, so use it before the rows change.
const QVariant& RecordSet::cell(const QString& field) const
{
    const int col = columnOrThrow(field);
    requireCurrent();
    return m_rows[m_current][col];
}

void RecordSet::requireCurrent() const
{
    if (!isActive())
        fail(QCoreApplication::translate("Storage", "Запрос не открыт"));
    if (m_current < 0)
        fail(QCoreApplication::translate("Storage", "В запросе нет текущей строки"));
}

void RecordSet::requirePending(const char* what) const
{
    requireCurrent();
    // In Browse state a written value would stay in the snapshot alone, since Post() does nothing
    // there.
    if (m_state != State::Edit && m_state != State::Insert)
        fail(QCoreApplication::translate("Storage", "%1 вне правки или вставки строки")
                 .arg(QLatin1String(what)));
}

void RecordSet::requireWritable() const
{
    if (!isActive())
        fail(QCoreApplication::translate("Storage", "Запрос не открыт"));
    if (!m_writable)
        fail(QCoreApplication::translate("Storage", "Запрос только для чтения"));
    // Refused before the row changes, not when it is posted: a pending row the file can never
    // take would only be lost later.
    if (isReadOnly())
        m_db.refuseChange();
}

QString RecordSet::readOnlyMessage() const
{
    return m_db.readOnlyMessage();
}

bool RecordSet::isReadOnly() const
{
    return isActive() && m_db.isSchemaReadOnly(m_schema);
}

// Moving to another row, or starting a new one, first writes the pending row.
void RecordSet::checkBrowseMode()
{
    // A failed Post() throws through the caller, which then neither moves nor starts a new row.
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
}

void RecordSet::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

// Does not post a pending row itself: callers run checkBrowseMode() first.
void RecordSet::setCurrent(int row0)
{
    if (m_current == row0)
        return;
    m_current = row0;
    emit currentChanged(row0);
}
