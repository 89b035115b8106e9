// The team database under load, timed: starts a PostgreSQL server of its own (tests/pg/pgserver.sh,
// in a temporary folder, stopped at the end), runs tst_pgload's workload (N programs, each with its own
// connection in its own thread, loading and saving data sets for D seconds) and prints loads and saves
// per second, the conflicts, and the median and 95th percentile of a data set's load time beside the
// target. Run by hand:  bench_pgload [--clients N] [--seconds D]   (20 and 30 when not given)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include "dataload.h"
#include "pg/loadclients.h"
#include "pg/serveraddress.h"

namespace {

// Runs one PostgreSQL server around two measurements: the workload of many programs, then loads by
// name from a large filled schema. Set-up errors gather in one string and each measurement runs
// only while it is empty, so control still reaches the stop command before the error is reported.
// Addresses and passwords come from server.env in the temporary folder, so the server must be
// started before anything connects. The exit code tells of set-up failures only; conflicts, lost
// updates and wrong values show in the printed text.
bool server(const QString& command, const QString& dir, QString* error)
{
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral(KARDVAL_PG_SERVER), command, dir});
    // Success needs the script to end by itself with code 0 within 120 s. The wait comes first
    // because the exit status and code mean something only once the process has finished.
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    *error = QString::fromLocal8Bit(p.readAllStandardError());
    return false;
}

int optionValue(const QStringList& args, const QString& name, int fallback)
{
    // A name that is missing, or last with no value after it, gives the fallback. A value that is
    // no number becomes 0 and is raised to 1, so "--clients x" runs one program, not 20.
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? std::max(1, args[i + 1].toInt()) : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    load::Options o;
    o.clients = optionValue(args, QStringLiteral("--clients"), 20);
    o.duration = std::chrono::seconds(optionValue(args, QStringLiteral("--seconds"), 30));

    QTemporaryDir dir;
    QString error;
    // Without a valid folder the script is not run at all.
    if (!dir.isValid() || !server(QStringLiteral("start"), dir.path(), &error)) {
        std::fprintf(stderr, "bench_pgload: the server did not start: %s\n", qPrintable(error));
        return 1;
    }
    // From here on the server is running, so failures go into error instead of returning at once:
    // an early return would skip the stop call.
    const QHash<QString, QByteArray> env = readServerEnv(dir.filePath(QStringLiteral("server.env")), &error);
    // The program's tables, made as the office's administrator makes them.
    if (error.isEmpty()) {
        const Outcome<Database::Migrated> migrated =
            Database::migrateServer(testServerAddress(env, QStringLiteral("KARDVAL_PG_ADMIN")),
                                    testServerPassword(env, QStringLiteral("KARDVAL_PG_ADMIN")));
        if (!migrated)
            error = migrated.failure().text;
    }
    // The workload signs in as the editor, while the migration above used the administrator. A key
    // missing from env gives an empty string, or 0 for the port.
    o.address.host = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_HOST")));
    o.address.port = env.value(QStringLiteral("KARDVAL_PG_PORT")).toInt();
    o.address.database = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_DB")));
    o.address.user = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_EDITOR")));
    o.address.caFile = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_CA")));
    o.password = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_EDITOR_PASSWORD")));

    // After an earlier error an empty Result stands in, so the checks below can read r either way.
    const load::Result r = error.isEmpty() ? load::run(o) : load::Result{};

    // A data set's load among 100 000 stored sets, by name, in a schema of its own.
    const int manySets = optionValue(args, QStringLiteral("--sets"), 100000);
    dataload::Times many;
    double fillSeconds = 0;
    if (error.isEmpty() && r.setupError.isEmpty()) {
        const QString envPath = dir.filePath(QStringLiteral("server.env"));
        error = makeSchemaWithTables(QStringLiteral(KARDVAL_PG_SERVER), envPath, QStringLiteral("many"));
        try {
            if (error.isEmpty()) {
                QElapsedTimer filled;
                filled.start();
                Database db;
                const ServerAddress a =
                    testServerAddress(env, QStringLiteral("KARDVAL_PG_EDITOR"), QStringLiteral("many"));
                // Turns the failed Outcome into the exception caught below, so that it ends in
                // error like the storage errors thrown while filling.
                if (const Outcome<void> opened = db.openServer(a, o.password); !opened)
                    throw StorageError(opened.failure().text.toStdString());
                dataload::fillSets(db, manySets);
                // Taken before DataAccess connects, so the printed time covers only the filling
                // connection's opening and the inserts.
                fillSeconds = double(filled.elapsed()) / 1000;
                DataAccess data;
                data.openServer(a, o.password);
                many = dataload::timeLoads(data, manySets, 500);
            }
        } catch (const StorageError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    QString stopError;
    // Reached after success and failure alike. Its message goes into a separate string, so it
    // cannot overwrite the first cause.
    server(QStringLiteral("stop"), dir.path(), &stopError);
    if (!error.isEmpty() || !r.setupError.isEmpty()) {
        std::fprintf(stderr, "bench_pgload: %s\n", qPrintable(error.isEmpty() ? r.setupError : error));
        return 1;
    }

    const std::vector<double> times = r.loadTimesSorted();
    const qint64 increments = r.total(&load::ClientStats::increments);
    std::printf(
        "team database on loopback (TLS), %d programs for %.1f s, each its own connection and thread\n",
        o.clients, r.seconds);
    std::printf("  loads %.0f/s, saves %.0f/s (%lld loads, %lld saves)\n",
                double(r.total(&load::ClientStats::loads)) / r.seconds,
                double(r.total(&load::ClientStats::saves)) / r.seconds, r.total(&load::ClientStats::loads),
                r.total(&load::ClientStats::saves));
    // The check counts each increment as a rise of one: 500 increments with a rise of 498 would
    // print UPDATES LOST.
    std::printf("  shared counter: %lld increments, %lld conflicts retried; counter rose by %.0f (%s)\n",
                increments, r.total(&load::ClientStats::conflicts), r.counterAfter - r.counterBefore,
                qint64(r.counterAfter - r.counterBefore) == increments ? "no lost update" : "UPDATES LOST");
    // The times are sorted, so the last is the maximum; back() must not be called on an empty
    // vector, hence the 0 when no load was timed.
    std::printf("  data set load: median %.2f ms, p95 %.2f ms, max %.2f ms (target: median under 10 ms on "
                "loopback)\n",
                load::quantile(times, 0.5), load::quantile(times, 0.95), times.empty() ? 0.0 : times.back());
    std::printf("  other errors: %lld; programs not ended: %d\n", r.total(&load::ClientStats::errors),
                r.stuck);
    std::printf("data set load by name among %d stored sets (stored in %.1f s, in batches): median %.3f ms, "
                "p95 %.3f ms, max %.2f ms (target: median under 2 ms)%s\n",
                manySets, fillSeconds, many.median, many.p95, many.max,
                many.valuesRight ? "" : "  WRONG VALUES");
    for (const QString& text : r.errorTexts())
        std::printf("    %s\n", qPrintable(text));
    return 0;
}
