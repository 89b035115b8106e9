#include "dataaccess.h"

#include <QCoreApplication>
#include <vector>

#include "recordset.h"

namespace {

const QString kModel = QStringLiteral("Model");

QString columnName(const DataSetColumn& c)
{
    return QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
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
                                          QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model")))
{
}

// The grids, the navigators and the chart bindings guard their record sets, so these may go first.
DataAccess::~DataAccess() = default;

void DataAccess::open(const QString& file, const QString& password)
{
    if (!m_connection->isOpen()) {
        QString error;
        OpenFailure cause = OpenFailure::None;
        if (!m_connection->open(file, password, &error, &cause))
            throw OpenRefused(error, cause);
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
        QString error;
        ServerFailure cause = ServerFailure::None;
        if (!m_connection->openServer(address, password, &error, &cause))
            throw ServerRefused(error, cause);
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

void DataAccess::rememberLoaded()
{
    m_loaded = {};
    if (!m_connection->isServer() || m_dataSets->RecNo() == 0)
        return;
    m_loaded.model = m_dataSets->asString(kModel);
    m_loaded.id = m_dataSets->asInteger(QStringLiteral("ID"));
    m_loaded.version = rowVersion(m_loaded.id);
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

void DataAccess::load(const QString& text, const std::function<void(std::size_t column, double value)>& take)
{
    requireOpen(*m_dataSets, QT_TRANSLATE_NOOP("Storage", "Наборы исходных данных не открыты"));
    // On a server the rows and the loaded row's version are read in one snapshot of the database, so
    // that a save can tell whether another program changed the set after these values.
    const bool server = m_connection->isServer();
    if (server)
        m_connection->exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    try {
        // The file as it is now: another program may have changed a data set since the last look.
        m_dataSets->refresh();
        // The first name in order that begins with the text; when none does, the current row stays.
        m_dataSets->Locate(kModel, text, int(LocateOption::CaseInsensitive) | int(LocateOption::PartialKey));
        rememberLoaded();
        if (server)
            m_connection->commit();
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    // Every value read before any is handed on: a set that cannot be read whole (a column missing
    // from a damaged file) changes no field, so the fields never mix two sets.
    std::vector<double> values;
    values.reserve(kDataSetColumns.size());
    for (const auto& column : kDataSetColumns)
        values.push_back(m_dataSets->asFloat(columnName(column)));
    for (std::size_t i = 0; i < values.size(); ++i)
        take(i, values[i]);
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
            rs.Locate(QStringLiteral("ID"), QString::number(keep), 0);
            rs.Edit();
        } else {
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
    } catch (...) {
        m_connection->rollback();
        // Rows deleted from the snapshot are back in the file: read them again. A new row that
        // could not be written stays pending (the grid's navigator can cancel it).
        if (replace) {
            if (rs.state() != RecordSet::State::Browse)
                rs.Cancel();
            rs.open();
            rs.setFieldVisible(QStringLiteral("ID"), false);
        }
        throw;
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
    } catch (...) {
        // The snapshot shows the rows the rollback kept; the first failure is the one reported.
        try {
            m_velocity->open();
        } catch (const StorageError&) {
        }
        throw;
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

// The second line of the connect message: what stands in the way, then the file.
QString OpenFailureLine(const std::exception& e, const QString& file)
{
    OpenFailure cause = OpenFailure::Other;
    if (const auto* refused = dynamic_cast<const OpenRefused*>(&e)) {
        cause = refused->cause;
    } else if (const auto* storage = dynamic_cast<const StorageError*>(&e)) {
        // The file opened, a query of the tabs did not: the engine's code tells why.
        if (storage->isBusy())
            cause = OpenFailure::Busy;
        else if (storage->isStatementError())
            return QCoreApplication::translate("Storage", "В файле базы нет нужной таблицы или столбца: %1.")
                .arg(file);
    }
    switch (cause) {
    case OpenFailure::Missing:
        return QCoreApplication::translate("Storage", "Не найден файл базы: %1.").arg(file);
    case OpenFailure::NotAFile:
        return QCoreApplication::translate("Storage", "Это не файл базы данных: %1.").arg(file);
    case OpenFailure::NoReadPermission:
        return QCoreApplication::translate("Storage", "Нет права чтения файла базы данных: %1.").arg(file);
    case OpenFailure::Busy:
        return QCoreApplication::translate("Storage", "Файл базы данных занят другой программой: %1.")
            .arg(file);
    case OpenFailure::NotADatabase:
        return QCoreApplication::translate(
                   "Storage", "Неверный пароль базы данных, или файл не является базой данных: %1.")
            .arg(file);
    case OpenFailure::None:
    case OpenFailure::Other:
        break;
    }
    return QCoreApplication::translate("Storage", "Не удаётся открыть файл базы данных: %1.").arg(file);
}
