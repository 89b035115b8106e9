// The team database under load, against the tests' own PostgreSQL server: twenty programs load and save
// data sets for thirty seconds. No update of the shared counter is lost, every program ends (a
// watchdog), and nothing fails but the expected conflicts. The figures of speed are bench_pgload's.
#include <QtTest>

#include "pg/loadclients.h"
#include "pg/serveraddress.h"

class TestPgLoad : public QObject {
    Q_OBJECT

private slots:
    void twentyProgramsThirtySeconds()
    {
        QString error;
        const QHash<QString, QByteArray> env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString schema = QStringLiteral("pgload");
        error =
            makeSchemaWithTables(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV), schema);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        load::Options o;
        o.address.host = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_HOST")));
        o.address.port = env.value(QStringLiteral("KARDVAL_PG_PORT")).toInt();
        o.address.database = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_DB")));
        o.address.user = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_EDITOR")));
        o.address.caFile = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_CA")));
        o.address.schema = schema;
        o.password = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_EDITOR_PASSWORD")));
        o.clients = 20;
        o.duration = std::chrono::seconds(30);
        o.grace = std::chrono::seconds(60);

        const load::Result r = load::run(o);
        QVERIFY2(r.setupError.isEmpty(), qPrintable(r.setupError));
        QCOMPARE(r.stuck, 0);
        QCOMPARE(int(r.clients.size()), o.clients);
        QVERIFY2(r.total(&load::ClientStats::errors) == 0,
                 qPrintable(r.errorTexts().join(QLatin1Char('\n'))));
        // Every client got on: each raised the counter and saved its own set at least once.
        for (const load::ClientStats& c : r.clients) {
            QVERIFY(c.increments > 0);
            QVERIFY(c.saves > c.increments);
        }
        // No lost update: the counter rose by exactly the increments that went through.
        QCOMPARE(qint64(r.counterAfter - r.counterBefore), r.total(&load::ClientStats::increments));
        qInfo("%lld loads, %lld saves, %lld increments, %lld conflicts in %.1f s",
              r.total(&load::ClientStats::loads), r.total(&load::ClientStats::saves),
              r.total(&load::ClientStats::increments), r.total(&load::ClientStats::conflicts), r.seconds);
    }
};

QTEST_GUILESS_MAIN(TestPgLoad)
#include "tst_pgload.moc"
