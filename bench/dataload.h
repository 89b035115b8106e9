#pragma once
// A data set's load among many stored sets, timed: what the load benchmarks of the file and of the
// team server share. The sets are named "Набор 000001", … and hold their number in every value.

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "dataaccess.h"
#include "database.h"
#include "sqlitestmt.h"

namespace dataload {

inline QString setName(int i)
{
    return QStringLiteral("Набор %1").arg(i, 6, 10, QLatin1Char('0'));
}

/// Stores `count` more data sets in one transaction, a few hundred rows per statement.
inline void fillSets(Database& db, int count)
{
    const QStringList columns = QStringList{QStringLiteral("Model")} + dataSetColumnsSql();
    const QString row =
        QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(',') + ')';
    // The file's engine takes at most 999 values in a statement.
    const int perStatement = db.isServer() ? 500 : 40;
    db.beginTransaction();
    for (int first = 1; first <= count; first += perStatement) {
        const int rows = std::min(perStatement, count - first + 1);
        QVariantList params;
        for (int i = first; i < first + rows; ++i) {
            params << setName(i);
            for (std::size_t c = 0; c < kDataSetColumns.size(); ++c)
                params << double(i);
        }
        db.exec(
            QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES %2")
                .arg(columns.join(QStringLiteral(", ")), QStringList(rows, row).join(QStringLiteral(", "))),
            params);
    }
    db.commit();
}

struct Times {
    double median = 0, p95 = 0, max = 0;
    bool valuesRight = true;
};

/// Loads `repeats` sets of names picked at random among the `count` stored, as the list's pick does.
inline Times timeLoads(DataAccess& data, int count, int repeats)
{
    std::vector<double> ms;
    Times t;
    QRandomGenerator random(20261218);
    for (int r = 0; r < repeats; ++r) {
        const int i = 1 + int(random.bounded(count));
        double first = -1;
        QElapsedTimer clock;
        clock.start();
        data.load(setName(i), [&](std::size_t column, double value) {
            if (column == 0)
                first = value;
        });
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        t.valuesRight = t.valuesRight && first == double(i);
    }
    std::sort(ms.begin(), ms.end());
    t.median = ms[ms.size() / 2];
    t.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    t.max = ms.back();
    return t;
}

} // namespace dataload
