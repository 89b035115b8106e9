#pragma once
// The database as the window works on it: the connection to the file and its five record sets (the
// permissible-angle curve, the velocity table and its aggregates, the data sets and their names),
// with the reads and writes the tabs' handlers make. Failures throw StorageError.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "database.h"
#include "dataset.h"
#include "permissibleangle.h"
#include "velocitytable.h"

class RecordSet;

class DataAccess {
public:
    /// The connection and the record sets, all closed.
    DataAccess();
    ~DataAccess();
    DataAccess(const DataAccess&) = delete;
    DataAccess& operator=(const DataAccess&) = delete;

    Database& connection() const { return *m_connection; }
    RecordSet& permissibleCurve() const { return *m_curve; } // Tab_ResUgol by speed
    RecordSet& velocityTable() const { return *m_velocity; } // Tab_WE by driving angle
    RecordSet& velocityAggregates() const { return *m_aggregates; }
    RecordSet& dataSets() const { return *m_dataSets; }  // Tab_Dannye by name, shown in the grid
    RecordSet& dataSetNames() const { return *m_names; } // Tab_Dannye by name, for the list

    /// Opens the file (when not open yet) and the four record sets that read. On a file opened
    /// read-only the velocity run gets a TEMP table of the connection. Throws OpenRefused when the
    /// file does not open, StorageError when a table does not.
    void open(const QString& file, const QString& password);

    /// Connects to the team database on a server instead (see Database::openServer); each connection
    /// gets its own TEMP velocity table. Throws ServerRefused when the connect fails, StorageError when
    /// a table does not open.
    void openServer(const ServerAddress& address, const QString& password);

    /// What became of the data set last loaded (or saved) on a server, when `model` is its name (any
    /// letter case): another program changed or deleted it since. Unchanged for another name, and
    /// always for a file. Throws StorageError.
    enum class SinceLoad { Unchanged, Changed, Deleted };
    SinceLoad sinceLoad(const QString& model);

    /// The data sets' names in name order (read again from the file first when `reread`).
    QStringList names(bool reread);

    /// The data set named `text` (any letter case; else the first in name order whose name begins
    /// with it; else the one of the grid's current row) read by its name alone, made the grid's current
    /// row, and its values handed to `take` column by column in kDataSetColumns' order once all are
    /// read: a set that cannot be read whole (a missing column, a value that is no finite number)
    /// throws StorageError with nothing taken.
    void load(const QString& text, const std::function<void(std::size_t column, double value)>& take);

    /// Whether a data set of the name `model` is stored (any letter case); it becomes the current row.
    bool locate(const QString& model);
    /// Stores `values` under `model` in one transaction: replacing the current row's values (and
    /// removing the other rows of the name) when `replace`, else as a new row. Refused at once on a
    /// file opened read-only (or a server's reading role). On a server, replacing the data set last
    /// loaded that another program has changed or deleted since throws DataSetConflict, nothing written.
    /// A new set whose name another program stored meanwhile throws DataSetExists, nothing written; a
    /// name holding a NUL or a broken character is refused (StorageError::isValueRefused()).
    void save(const QString& model, const DataSetValues& values, bool replace);

    /// The permissible-angle curve as the file holds it now, row by row; the last row is left current
    /// (in the grid as well).
    std::vector<TPointInterseption> readCurve();

    /// Replaces Tab_WE by `rows` (whole or not at all) and reads the snapshot again: the new rows, or
    /// after a failure the rows the rollback kept. Returns the table's extremes; throws on failure
    /// (after the snapshot is read again).
    VelocityExtremes replaceVelocityRows(const std::vector<VelocityRow>& rows);

    /// Writes the row of the data sets and of the curve still being edited in a grid; each one the
    /// file refuses is handed to `refused` (the other is still written).
    void postPendingEdits(const std::function<void(const StorageError&)>& refused);

private:
    /// Opens the four record sets that read, on the open connection (the grid hides the data sets' ID).
    void openRecordSets();
    /// A data set as stored: its row's ID, name, server version (empty for a file) and values.
    struct StoredSet {
        QString model;
        qint64 id = 0;
        QString version;
        std::vector<double> values;
    };
    /// The first stored row of the name `name` (or of the ID `id`, when valid); nothing when none.
    /// Throws StorageError, also for a value that is no finite number.
    std::optional<StoredSet> readSet(const QString& name, const QVariant& id = {});
    /// The record sets after a save's rollback.
    void afterFailedSave(bool replace);
    /// Makes the set's row the grid's current row, reading the grid's rows again when they are stale.
    void followInGrid(const StoredSet& set);
    /// The server's version of a data set row (empty when there is no such row).
    QString rowVersion(const QVariant& id);

    struct Loaded {
        QString model;
        QVariant id;
        QString version;
    };
    Loaded m_loaded; // on a server: the data set last loaded or saved, as it was then
    std::unique_ptr<Database> m_connection;
    std::unique_ptr<RecordSet> m_curve;
    std::unique_ptr<RecordSet> m_velocity;
    std::unique_ptr<RecordSet> m_aggregates;
    std::unique_ptr<RecordSet> m_dataSets;
    std::unique_ptr<RecordSet> m_names;
};

/// The data set's value columns in kDataSetColumns' order as both engines read them in a statement:
/// plain names unquoted (the server folds them to its lower-case columns), the Cyrillic ones quoted as
/// they were made.
QStringList dataSetColumnsSql();

/// The connection did not open; failure() says why and of what kind, what() is its text.
class ConnectionRefused : public StorageError {
public:
    explicit ConnectionRefused(Failure failure)
        : StorageError(failure.text.toStdString()), m_failure(std::move(failure))
    {
    }
    const Failure& failure() const { return m_failure; }

private:
    Failure m_failure;
};

/// The file did not open (see Database::open for the kinds).
class OpenRefused : public ConnectionRefused {
public:
    using ConnectionRefused::ConnectionRefused;
};

/// The server did not let the program in (see Database::openServer for the kinds).
class ServerRefused : public ConnectionRefused {
public:
    using ConnectionRefused::ConnectionRefused;
};

/// A save of a new data set met one of its name (any letter case) that another program stored since the
/// question whether to replace it; nothing was written.
class DataSetExists : public StorageError {
public:
    explicit DataSetExists(const QString& model);
};

/// A save met a data set that another program changed or deleted since it was loaded.
class DataSetConflict : public StorageError {
public:
    DataSetConflict(const QString& text, DataAccess::SinceLoad what)
        : StorageError(text.toStdString()), what(what)
    {
    }
    DataAccess::SinceLoad what;
};

/// The second line of the connect message for a failure of DataAccess::open(): what stands in the
/// way (a missing file, a folder, no read permission, a lock, a wrong password, a missing table),
/// then the file.
QString OpenFailureLine(const std::exception& e, const QString& file);
