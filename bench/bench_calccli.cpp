// kardval-calc --all over 1 000 stored data sets in a temporary runtime folder: the whole process, from
// start to the last line printed (opening the encrypted file, reading the sets and the curve, every
// calculation of each set, the output), as a script sees it. Target: under 2 s, text or JSON Lines.
// Then kardval-calc --line over the documentation's example line (docs/line-example.json: a three-joint
// line at design height, its suspension travel, bending critical speeds and joint lives), the whole
// process again. Target: under 200 ms, the median of its runs.
//   bench_calccli [repetitions]   (the best of them is printed; 3 by default; the line runs 5 times as many)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "database.h"
#include "dataset.h"
#include "programsettings.h"
#include "testsupport.h"

namespace {

constexpr int kSets = 1000;
constexpr double kTargetMs = 2000;
constexpr double kLineTargetMs = 200;

// Sets spread over the range of real installations: speeds 1500–6000 min-1, unit angles up to 8°,
// offsets across 400–1600 mm, so that every branch of the checks is taken by some of them.
bool fillSets(const QString& file)
{
    Database db;
    if (const Outcome<void> opened = db.open(file, databasePassword()); !opened) {
        std::fprintf(stderr, "cannot open the database: %s\n", qPrintable(opened.failure().text));
        return false;
    }
    QStringList columns{QStringLiteral("Model")};
    for (const DataSetColumn& c : kDataSetColumns)
        columns << QLatin1Char('"') + QString::fromUtf8(c.name.data(), qsizetype(c.name.size()))
                       + QLatin1Char('"');
    const QString sql =
        QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES (?%2)")
            .arg(columns.join(QLatin1Char(',')), QStringLiteral(",?").repeated(kDataSetColumns.size()));
    QRandomGenerator random(20240611);
    auto between = [&random](double low, double high) {
        return low + (high - low) * random.generateDouble();
    };
    std::vector<QVariantList> rows;
    for (int i = 0; i < kSets; ++i) {
        const double ls = between(400, 1600);
        rows.push_back({QStringLiteral("Набор %1").arg(i, 4, 10, QLatin1Char('0')),
                        between(1500, 6000),
                        between(0.02, 0.08),
                        between(100, 4000),
                        between(0.08, 0.16),
                        between(0.8, 1.6),
                        between(0.05, 0.2),
                        between(0.05, 0.15),
                        between(0.05, 0.15),
                        between(0.05, 0.2),
                        between(0, 8),
                        between(0, 8),
                        between(0, 4),
                        between(0, 4),
                        between(0, 60),
                        between(0, 60),
                        ls,
                        ls,
                        between(0, 8),
                        between(0, 8),
                        between(0, 8)});
    }
    try {
        db.beginTransaction();
        db.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        db.execEach(sql, rows);
        db.commit();
    } catch (const StorageError& e) {
        std::fprintf(stderr, "cannot store the sets: %s\n", e.what());
        return false;
    }
    return true;
}

// Processor time (user and system) of the finished child processes so far, ms.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Milliseconds of the best of `repetitions` runs, or a negative figure when a run failed; *cpuMs the
// processor time of that run, all cores together (the wall time's share of a machine shared with
// other work shows beside it).
double timeRuns(const QString& folder, const QStringList& extra, int repetitions, qsizetype* lines,
                double* cpuMs)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < repetitions; ++i) {
        const double cpuBefore = childrenCpuMs();
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(QStringLiteral(KARDVAL_CALC),
                QStringList{QStringLiteral("--folder"), folder, QStringLiteral("--all")} + extra);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // Exit 1 is a set with a NO verdict, as many of these are: only 2 is a failure.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() == 2) {
            std::fprintf(stderr, "kardval-calc failed: %s\n", p.readAllStandardError().constData());
            return -1;
        }
        *lines = p.readAllStandardOutput().count('\n');
        if (ms < best) {
            best = ms;
            *cpuMs = childrenCpuMs() - cpuBefore;
        }
    }
    return best;
}

// Milliseconds of each of `runs` runs of kardval-calc --line over the example line, or nothing when a
// run failed.
std::vector<double> timeLineRuns(const QStringList& extra, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(QStringLiteral(KARDVAL_CALC),
                QStringList{QStringLiteral("--line"),
                            QStringLiteral(KARDVAL_SOURCE_DIR "/docs/line-example.json")}
                    + extra);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The example exits 1: its torsional excitation exceeds the limit over some of the travel.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() == 2) {
            std::fprintf(stderr, "kardval-calc --line failed: %s\n", p.readAllStandardError().constData());
            return {};
        }
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    const QStringList args = QCoreApplication::arguments();
    const int repetitions = argc > 1 ? std::max(1, args[1].toInt()) : 3;
    // --keep FOLDER: the database of the 1 000 sets is copied to FOLDER/Data, for comparing the
    // output of two builds of kardval-calc over the same sets.
    const qsizetype keepAt = args.indexOf(QStringLiteral("--keep"));
    const QString keep = keepAt > 0 && keepAt + 1 < args.size() ? args[keepAt + 1] : QString();
    // The settings (the database password, the limits) of the bench and of the runs apart from the
    // user's, set before the folder's database is made with the password they hold.
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    const RuntimeFolder folder;
    if (!fillSets(folder.databasePath()))
        return 1;

    if (!keep.isEmpty()) {
        QDir().mkpath(keep + QStringLiteral("/Data"));
        QFile::remove(keep + QStringLiteral("/Data/DB_KardVal.mdb"));
        if (!QFile::copy(folder.databasePath(), keep + QStringLiteral("/Data/DB_KardVal.mdb"))) {
            std::fprintf(stderr, "cannot copy the database to %s\n", qPrintable(keep));
            return 1;
        }
    }
    std::printf("kardval-calc --all over %d stored sets, best of %d runs (whole process)\n", kSets,
                repetitions);
    const struct {
        const char* what;
        QStringList extra;
    } forms[] = {{"text table", {}}, {"JSON Lines", {QStringLiteral("--json")}}};
    for (const auto& form : forms) {
        qsizetype lines = 0;
        double cpuMs = 0;
        const double ms = timeRuns(folder.path(), form.extra, repetitions, &lines, &cpuMs);
        if (ms < 0)
            return 1;
        std::printf(
            "  %-10s %8.1f ms   target < %.0f ms   %s   (processor time %.0f ms on %u cores; %lld lines)\n",
            form.what, ms, kTargetMs, ms < kTargetMs ? "met" : "MISSED", cpuMs,
            std::thread::hardware_concurrency(), static_cast<long long>(lines));
    }

    const int lineRuns = 5 * repetitions;
    std::printf("kardval-calc --line docs/line-example.json (travel, bending, life), median of %d runs "
                "(whole process)\n",
                lineRuns);
    const struct {
        const char* what;
        QStringList extra;
    } lineForms[] = {{"text table", {}}, {"JSON", {QStringLiteral("--json")}}};
    for (const auto& form : lineForms) {
        std::vector<double> ms = timeLineRuns(form.extra, lineRuns);
        if (ms.empty())
            return 1;
        std::sort(ms.begin(), ms.end());
        const double median =
            ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
        std::printf("  %-10s %8.1f ms   target < %.0f ms   %s   (fastest %.1f ms, slowest %.1f ms)\n",
                    form.what, median, kLineTargetMs, median < kLineTargetMs ? "met" : "MISSED", ms.front(),
                    ms.back());
    }
    return 0;
}
