#include "dataaccess.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include "sqlitestmt.h"

#include "recordset.h"

namespace {

const QString kModel = QStringLiteral("Model");

QString columnName(const DataSetColumn& c)
{
    return QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
}

// How a value the engine gives back reads as a number of the set: NULL as 0, as the fields show it.
bool readValue(const QVariant& cell, double& value)
{
    value = cell.isValid() ? cell.toDouble() : 0.0;
    return std::isfinite(value);
}

// `what` is a text of the "Storage" context, translated only when it is thrown.
void requireOpen(const RecordSet& rs, const char* what)
{
    if (!rs.isActive())
        throw StorageError(QCoreApplication::translate("Storage", what).toStdString());
}

} // namespace

DataAccess::DataAccess()
    : m_connection(std::make_unique<Database>()),
      m_curve(
          std::make_unique<RecordSet>(*m_connection, QStringLiteral("SELECT * FROM Tab_ResUgol ORDER BY n"))),
      m_velocity(
          std::make_unique<RecordSet>(*m_connection, QStringLiteral("SELECT * FROM Tab_WE ORDER BY Alfa"))),
      m_aggregates(std::make_unique<RecordSet>(*m_connection)),
      m_dataSets(std::make_unique<RecordSet>(*m_connection,
                                             QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"))),
      m_names(std::make_unique<RecordSet>(*m_connection,
                                          QStringLiteral("SELECT Model FROM Tab_Dannye ORDER BY Model")))
{
}

// The grids, the navigators and the chart bindings guard their record sets, so these may go first.
DataAccess::~DataAccess() = default;

void DataAccess::open(const QString& file, const QString& password)
{
    if (!m_connection->isOpen()) {
        if (Outcome<void> opened = m_connection->open(file, password); !opened)
            throw OpenRefused(opened.failure());
        // A data set is found by its exact name through this index (in the engine's own byte order, so
        // that any tool may write the table); without it a load reads the whole table. New files have
        // it; a file of an earlier program gets it here, once (a write, so looked for first). A file
        // that cannot take it now (read-only, or another program's lock) is only slower to load from.
        if (!m_connection->isReadOnly()
            && m_connection
                       ->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                               "name = 'Tab_Dannye_Name'"))
                       .toInt()
                   == 0) {
            try {
                m_connection->exec(QStringLiteral("CREATE INDEX IF NOT EXISTS Tab_Dannye_Name ON Tab_Dannye "
                                                  "(Model COLLATE BINARY)"));
            } catch (const StorageError&) {
            }
        }
        if (m_connection->isReadOnly()) {
            try {
                CreateTempVelocityTable(*m_connection);
            } catch (...) {
                // Closed again, so that the next attempt opens the file anew and retries this.
                m_connection->close();
                throw;
            }
        }
    }
    openRecordSets();
}

void DataAccess::openRecordSets()
{
    m_curve->open();
    m_velocity->open();
    m_dataSets->open();
    m_names->open();
    m_dataSets->setFieldVisible(QStringLiteral("ID"), false);
}

void DataAccess::openServer(const ServerAddress& address, const QString& password)
{
    if (!m_connection->isOpen()) {
        // The velocity run's table is made on every connect, the reconnects after a lost one too.
        m_connection->setOnConnect([](Database& db) { CreateTempVelocityTable(db); });
        if (Outcome<void> opened = m_connection->openServer(address, password); !opened)
            throw ServerRefused(opened.failure());
    }
    m_loaded = {};
    openRecordSets();
}

QString DataAccess::rowVersion(const QVariant& id)
{
    // The server's own row version: it changes with every update of the row.
    return m_connection->scalar(QStringLiteral("SELECT xmin::text FROM Tab_Dannye WHERE ID = ?"), {id})
        .toString();
}

DataAccess::SinceLoad DataAccess::sinceLoad(const QString& model)
{
    if (!m_connection->isServer() || !m_loaded.id.isValid()
        || m_loaded.model.compare(model, Qt::CaseInsensitive) != 0)
        return SinceLoad::Unchanged;
    const QString now = rowVersion(m_loaded.id);
    if (now.isEmpty())
        return SinceLoad::Deleted;
    return now == m_loaded.version ? SinceLoad::Unchanged : SinceLoad::Changed;
}

QStringList DataAccess::names(bool reread)
{
    // Read again: names saved since are in the file, not yet in the snapshot.
    if (reread)
        m_names->open();
    QStringList names;
    for (int i = 1; i <= m_names->RecordCount(); ++i) {
        m_names->setRecNo(i);
        names.append(m_names->asString(kModel));
    }
    return names;
}

std::optional<DataAccess::StoredSet> DataAccess::readSet(const QString& name, const QVariant& id)
{
    const bool server = m_connection->isServer();
    // One statement: on a server the row's version and its values are of one moment, so that a save
    // can tell whether another program changed the set after these values. By name through the index
    // of names (the server's folded one, the file's exact one); a file's duplicates of a name give the
    // first stored.
    // An empty name finds only a set without one.
    const QString where = id.isValid()     ? QStringLiteral("ID = ?")
                          : name.isEmpty() ? QStringLiteral("coalesce(Model, '') = ?")
                          : server         ? QStringLiteral("lower(Model) = lower(?)")
                                           : QStringLiteral("Model = ? COLLATE BINARY");
    const Database::Rows rows = m_connection->query(
        QStringLiteral("SELECT %1, ID, Model, %2 FROM Tab_Dannye WHERE %3 ORDER BY ID LIMIT 1")
            .arg(server ? QStringLiteral("xmin::text") : QStringLiteral("''"),
                 dataSetColumnsSql().join(QStringLiteral(", ")), where),
        {id.isValid() ? id : QVariant(name)});
    if (rows.rows.isEmpty())
        return std::nullopt;
    const QVector<QVariant>& row = rows.rows.front();
    StoredSet set;
    set.version = row.value(0).toString();
    set.id = row.value(1).toLongLong();
    set.model = row.value(2).toString();
    set.values.reserve(kDataSetColumns.size());
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i) {
        double value = 0;
        const QVariant cell = row.value(qsizetype(i) + 3);
        if (!readValue(cell, value))
            throw StorageError(QCoreApplication::translate(
                                   "Storage", "Набор «%1» не загружен: в поле %2 хранится не число (%3). "
                                              "Исправьте значение в таблице наборов.")
                                   .arg(set.model, columnName(kDataSetColumns[i]),
                                        std::isnan(value) ? QStringLiteral("NaN")
                                        : value > 0       ? QStringLiteral("+∞")
                                                          : QStringLiteral("−∞"))
                                   .toStdString());
        set.values.push_back(value);
    }
    return set;
}

void DataAccess::followInGrid(const StoredSet& set)
{
    RecordSet& rs = *m_dataSets;
    // The file tells whether another program changed it since the grid's rows were read (and only
    // then are they read again). A server does not, so its rows are read again when the grid lacks
    // the set or shows other values for it. A set the grid still lacks leaves its current row.
    if (!m_connection->isServer()) {
        rs.refresh();
        rs.locateId(set.id);
        return;
    }
    bool same = rs.locateId(set.id) && rs.asString(kModel) == set.model;
    for (std::size_t i = 0; same && i < kDataSetColumns.size(); ++i)
        same = rs.asFloat(columnName(kDataSetColumns[i])) == set.values[i];
    if (!same) {
        rs.refresh();
        rs.locateId(set.id);
    }
}

void DataAccess::load(const QString& text, const std::function<void(std::size_t column, double value)>& take)
{
    requireOpen(*m_dataSets, QT_TRANSLATE_NOOP("Storage", "Наборы исходных данных не открыты"));
    // The set of the name itself, as the list offers it; else the first name in order that begins
    // with the text (any letter case); else the set the grid's current row holds, as before.
    std::optional<StoredSet> set = readSet(text);
    if (!set && !text.isEmpty()) {
        for (const QString& name : names(true)) {
            if (name.startsWith(text, Qt::CaseInsensitive)) {
                set = readSet(name);
                break;
            }
        }
    }
    if (!set && m_dataSets->RecNo() > 0)
        set = readSet({}, m_dataSets->asInteger(QStringLiteral("ID")));
    if (!set)
        throw StorageError(QCoreApplication::translate("Storage", "Набор исходных данных «%1» не найден.")
                               .arg(text)
                               .toStdString());
    followInGrid(*set);
    m_loaded = {};
    if (m_connection->isServer())
        m_loaded = {set->model, set->id, set->version};
    // Every value was read before any is handed on: a set that cannot be read whole changes no
    // field, so the fields never mix two sets.
    for (std::size_t i = 0; i < set->values.size(); ++i)
        take(i, set->values[i]);
}

bool DataAccess::locate(const QString& model)
{
    requireOpen(*m_dataSets, QT_TRANSLATE_NOOP("Storage", "Наборы исходных данных не открыты"));
    m_dataSets->refresh();
    return m_dataSets->Locate(kModel, model, int(LocateOption::CaseInsensitive));
}

void DataAccess::save(const QString& model, const DataSetValues& values, bool replace)
{
    requireOpen(*m_dataSets, QT_TRANSLATE_NOOP("Storage", "Наборы исходных данных не открыты"));
    m_connection->checkWritable();
    // A name the server would cut at the NUL, or store with stand-ins for a broken character, is not
    // changed behind the user's back: it is refused, the name shown with the fault made visible.
    if (model.contains(QChar(0)) || !model.isValidUtf16()) {
        QString shown = model;
        shown.replace(QChar(0), QStringLiteral("\\0"));
        throw StorageError(QCoreApplication::translate(
                               "Storage", "Набор «%1» не сохранён: в имени есть символ, который нельзя "
                                          "сохранить (нулевой или неполный). Исправьте имя.")
                               .arg(QString::fromUtf8(shown.toUtf8()))
                               .toStdString(),
                           StorageError::ValueRefused);
    }
    RecordSet& rs = *m_dataSets;
    m_connection->beginTransaction();
    try {
        if (replace) {
            // Earlier saves may have left more rows of this name: one stays, the one replaced.
            const qint64 keep = rs.asInteger(QStringLiteral("ID"));
            if (m_connection->isServer() && m_loaded.id.isValid() && m_loaded.id.toLongLong() == keep) {
                // The row is locked until the commit: another program's save waits for this one.
                const QString now =
                    m_connection
                        ->scalar(QStringLiteral("SELECT xmin::text FROM Tab_Dannye WHERE ID = ? "
                                                "FOR UPDATE"),
                                 {m_loaded.id})
                        .toString();
                if (now != m_loaded.version)
                    throw DataSetConflict(
                        QCoreApplication::translate("Storage", "Набор «%1» изменён или удалён на сервере.")
                            .arg(model),
                        now.isEmpty() ? SinceLoad::Deleted : SinceLoad::Changed);
            }
            for (int row = rs.RecordCount(); row >= 1; --row) {
                rs.setRecNo(row);
                if (rs.asInteger(QStringLiteral("ID")) != keep
                    && rs.asString(kModel).compare(model, Qt::CaseInsensitive) == 0)
                    rs.Delete();
            }
            rs.locateId(keep);
            rs.Edit();
        } else {
            // One set per name: a set of this name stored since the question about it (by another
            // program) is not doubled but reported, nothing written. The file's write lock is held
            // from here to the commit; a server's unique index catches a save that commits meanwhile.
            const QString sameName = m_connection->isServer() ? QStringLiteral("lower(Model) = lower(?)")
                                                              : QStringLiteral("Model = ?");
            if (m_connection
                    ->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE ") + sameName, {model})
                    .toLongLong()
                > 0)
                throw DataSetExists(model);
            rs.Insert();
        }
        rs.setAsString(kModel, model);
        for (const DataSetColumn& c : kDataSetColumns)
            rs.setAsFloat(columnName(c), values.*c.value);
        rs.Post();
        // The set now loaded is the one saved, in the version this save made.
        Loaded saved;
        if (m_connection->isServer()) {
            saved.model = model;
            saved.id = rs.asInteger(QStringLiteral("ID"));
            saved.version = rowVersion(saved.id);
        }
        m_connection->commit();
        m_loaded = saved;
    } catch (const StorageError& e) {
        m_connection->rollback();
        afterFailedSave(replace);
        if (e.isDuplicate() && !replace) {
            // Stored by another program between the check and the commit: the same question.
            if (rs.state() == RecordSet::State::Insert)
                rs.Cancel();
            throw DataSetExists(model);
        }
        throw;
    } catch (...) {
        m_connection->rollback();
        afterFailedSave(replace);
        throw;
    }
}

DataSetExists::DataSetExists(const QString& model)
    : StorageError(QCoreApplication::translate("Storage", "Набор исходных данных «%1» уже есть в базе.")
                       .arg(model)
                       .toStdString())
{
}

void DataAccess::afterFailedSave(bool replace)
{
    RecordSet& rs = *m_dataSets;
    // Rows deleted from the snapshot are back in the file: read them again. A new row that could not
    // be written stays pending (the grid's navigator can cancel it).
    if (!replace)
        return;
    try {
        if (rs.state() != RecordSet::State::Browse)
            rs.Cancel();
        rs.open();
        rs.setFieldVisible(QStringLiteral("ID"), false);
    } catch (const StorageError&) {
        // The save's own failure is the one reported.
    }
}

std::vector<TPointInterseption> DataAccess::readCurve()
{
    requireOpen(*m_curve, QT_TRANSLATE_NOOP("Storage", "Таблица допустимых углов не открыта"));
    // The curve as the file holds it now (another program may have edited it).
    m_curve->refresh();
    // The grid shows only the speed and the angle.
    m_curve->setFieldVisible(QStringLiteral("ID"), false);
    std::vector<TPointInterseption> curve;
    for (int recNo = 1; recNo <= m_curve->RecordCount(); ++recNo) {
        m_curve->setRecNo(recNo);
        curve.push_back({m_curve->asFloat(QStringLiteral("n")), m_curve->asFloat(QStringLiteral("Betta"))});
    }
    return curve;
}

VelocityExtremes DataAccess::replaceVelocityRows(const std::vector<VelocityRow>& rows)
{
    // The table is replaced as a whole or not at all: a failure part-way (a locked or full file)
    // leaves the rows of the previous run.
    m_velocity->setFieldVisible(QStringLiteral("ID"), false);
    VelocityExtremes x;
    try {
        x = ReplaceVelocityTable(*m_connection, *m_aggregates, rows);
    } catch (const StorageError& failure) {
        // The snapshot shows the rows the rollback kept. When even they cannot be read back the caller
        // hears both: the replacement's failure (its kind kept) and the re-read's.
        std::string reread;
        try {
            m_velocity->open();
        } catch (const StorageError& again) {
            reread = again.what();
        }
        if (reread.empty())
            throw;
        throw StorageError(std::string(failure.what()) + '\n' + reread, failure.code());
    }
    m_velocity->open();
    return x;
}

void DataAccess::postPendingEdits(const std::function<void(const StorageError&)>& refused)
{
    for (RecordSet* rs : {m_dataSets.get(), m_curve.get()}) {
        if (rs->state() != RecordSet::State::Edit && rs->state() != RecordSet::State::Insert)
            continue;
        try {
            rs->Post();
        } catch (const StorageError& e) {
            refused(e);
        }
    }
}

QStringList dataSetColumnsSql()
{
    QStringList columns;
    for (const DataSetColumn& c : kDataSetColumns) {
        const QString name = columnName(c);
        const bool plain = std::all_of(name.begin(), name.end(), [](QChar ch) { return ch.unicode() < 128; });
        columns << (plain ? name : storage::quoteIdentifier(name));
    }
    return columns;
}

// The second line of the connect message: what stands in the way, then the file.
QString OpenFailureLine(const std::exception& e, const QString& file)
{
    Failure::Kind kind = Failure::Kind::Other;
    if (const auto* refused = dynamic_cast<const OpenRefused*>(&e)) {
        kind = refused->failure().kind;
    } else if (const auto* storage = dynamic_cast<const StorageError*>(&e)) {
        // The file opened, a query of the tabs did not: the engine's code tells why.
        if (storage->isBusy())
            kind = Failure::Kind::Busy;
        else if (storage->isStatementError())
            return QCoreApplication::translate("Storage", "В файле базы нет нужной таблицы или столбца: %1.")
                .arg(file);
    }
    switch (kind) {
    case Failure::Kind::Missing:
        return QCoreApplication::translate("Storage", "Не найден файл базы: %1.").arg(file);
    case Failure::Kind::Unreadable:
        return QCoreApplication::translate("Storage", "Это не файл базы данных: %1.").arg(file);
    case Failure::Kind::Denied:
        return QCoreApplication::translate("Storage", "Нет права чтения файла базы данных: %1.").arg(file);
    case Failure::Kind::Busy:
        return QCoreApplication::translate("Storage", "Файл базы данных занят другой программой: %1.")
            .arg(file);
    case Failure::Kind::WrongPassword:
        return QCoreApplication::translate(
                   "Storage", "Неверный пароль базы данных, или файл не является базой данных: %1.")
            .arg(file);
    default:
        break;
    }
    return QCoreApplication::translate("Storage", "Не удаётся открыть файл базы данных: %1.").arg(file);
}
