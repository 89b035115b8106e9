// A data set's load from the encrypted file among 100 000 stored sets, timed (the team server's is
// bench_pgload's last figure). Prints the figures next to their targets.
//   bench_dataload [SETS [LOADS]]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "dataload.h"

// Builds a throwaway encrypted database from the built-in seed, fills it through one connection,
// then opens it afresh through DataAccess and times the loads there. The password given at
// creation must be the one used at both opens. The exit code is 1 when set-up fails or a loaded
// value is wrong; a missed target shows only in the printed figures.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is no number gives 0 in atoi and is raised to 1.
    const int sets = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int loads = argc > 2 ? std::max(1, atoi(argv[2])) : 500;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DB_KardVal.mdb"));
    if (const Outcome<void> made =
            Database::createFromSeed(path, QStringLiteral("bench"), Database::builtInSeed());
        !made) {
        std::fprintf(stderr, "bench_dataload: %s\n", qPrintable(made.failure().text));
        return 1;
    }
    {
        // The filling connection ends with this block, before the open below is timed.
        Database db;
        if (const Outcome<void> opened = db.open(path, QStringLiteral("bench")); !opened) {
            std::fprintf(stderr, "bench_dataload: %s\n", qPrintable(opened.failure().text));
            return 1;
        }
        dataload::fillSets(db, sets);
    }
    QElapsedTimer opened;
    opened.start();
    DataAccess data;
    data.open(path, QStringLiteral("bench"));
    const double openMs = double(opened.nsecsElapsed()) / 1e6;
    const dataload::Times t = dataload::timeLoads(data, sets, loads);
    std::printf("data sets in the encrypted file: %d stored (and the 4 shipped), %d loads by name\n", sets,
                loads);
    std::printf("  open with the grid's rows: %.0f ms\n", openMs);
    std::printf("  data set load: median %.3f ms, p95 %.3f ms, max %.2f ms (target: median under 2 ms)%s\n",
                t.median, t.p95, t.max, t.valuesRight ? "" : "  WRONG VALUES");
    return t.valuesRight ? 0 : 1;
}
