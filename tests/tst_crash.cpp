// Crash consistency: a program killed at any moment of a Tab_WE rewrite or of a data-set save
// leaves a sound file holding the old rows or the new ones, never a mix.
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include "database.h"
#include "datasetfields.h"
#include "outcomecheck.h"
#include "tabinput.h"
#include "testsupport.h"

class TestCrash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void killedWriter_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("velocity table rewrite") << "rewrite";
        QTest::newRow("data-set save") << "save";
    }

    void killedWriter()
    {
        QFETCH(QString, mode);
        RuntimeFolder folder;
        QRandomGenerator random(20261216); // fixed seed: the same kill points on every run
        for (int trial = 0; trial < 8; ++trial) {
            QProcess child;
            child.start(QStringLiteral(KARDVAL_CRASH_CHILD), {mode, folder.databasePath()});
            QVERIFY(child.waitForStarted());
            // Killed right after a random number of finished writes, i.e. somewhere inside the next.
            const int writes = 1 + int(random.bounded(12));
            int seen = 0;
            while (seen < writes) {
                QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
                while (child.canReadLine()) {
                    child.readLine();
                    ++seen;
                }
            }
            // Still writing: a child that stopped by itself (a crash, a sanitizer's report) is a fault.
            QVERIFY2(child.state() == QProcess::Running, qPrintable(child.readAllStandardError()));
            child.kill();
            child.waitForFinished();

            Database db;
            QVERIFY_OUTCOME(db.open(folder.databasePath(), databasePassword()));
            QCOMPARE(db.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            if (mode == QLatin1String("rewrite")) {
                const int rows = db.scalar("SELECT COUNT(*) FROM Tab_WE").toInt();
                const int minK = db.scalar("SELECT MIN(W) FROM Tab_WE").toInt();
                const int maxK = db.scalar("SELECT MAX(W) FROM Tab_WE").toInt();
                QCOMPARE(minK, maxK); // one run's rows only
                QCOMPARE(rows, minK % 2 == 0 ? 37 : 73);
            } else {
                // Every stored set is whole: its twenty values all equal its number.
                QStringList checks;
                for (const DataSetField& f : kDataSetFields)
                    checks
                        << QStringLiteral("\"%1\" = CAST(substr(Model, 7) AS REAL)").arg(f.column.toString());
                const int sets =
                    db.scalar("SELECT COUNT(*) FROM Tab_Dannye WHERE Model LIKE 'Набор %'").toInt();
                const int whole = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Tab_Dannye WHERE Model LIKE "
                                                           "'Набор %' AND ")
                                            + checks.join(QStringLiteral(" AND ")))
                                      .toInt();
                QVERIFY(sets >= 1);
                QCOMPARE(whole, sets);
            }
        }
    }
};

QTEST_MAIN(TestCrash)
#include "tst_crash.moc"
