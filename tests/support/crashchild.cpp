// A program that writes the database file in a loop until it is killed, for the crash-consistency
// test: "rewrite FILE" replaces Tab_WE as the velocity run does (run k: all W = k, 37 rows for an
// even k, 73 for an odd one); "save FILE" stores data sets as the save button does (every value k).
// It prints one line after each finished write.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "database.h"
#include "datasetfields.h"
#include "programsettings.h"
#include "recordset.h"
#include "velocitytable.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    Database db;
    if (const Outcome<void> opened = db.open(QString::fromLocal8Bit(argv[2]), databasePassword()); !opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.failure().text));
        return 1;
    }
    RecordSet aggregates(db);
    RecordSet dataSets(db, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
    for (int k = 1;; ++k) {
        if (mode == QLatin1String("rewrite")) {
            const int count = k % 2 == 0 ? 37 : 73;
            std::vector<VelocityRow> rows(static_cast<std::size_t>(count));
            for (int j = 0; j < count; ++j)
                rows[std::size_t(j)] = {double(j), 0.5 * j, double(k), -double(j)};
            ReplaceVelocityTable(db, aggregates, rows);
        } else {
            dataSets.open();
            dataSets.Append();
            dataSets.setAsString(QStringLiteral("Model"), QStringLiteral("Набор %1").arg(k));
            for (const DataSetField& f : kDataSetFields)
                dataSets.setAsFloat(f.column.toString(), k);
            dataSets.Post();
        }
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}
