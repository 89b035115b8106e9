// Record sets over the shipped tables (snapshot, navigation, search, writes) and the grid model.
//
// Reference data are the rows of the seed script. Tab_ResUgol in ORDER BY n, IDs 1..12:
//   500 20 | 1000 16.5 | 1500 11.5 | 2000 8.67 | 2500 7 | 3000 5.83 | 3500 5 | 4000 4.25 | 4500 3.67 |
//   5000 3.25 | 5500 2.9 | 6000 2.6
// Tab_Dannye in ORDER BY Model (code-point order: В < Г < Л, and л < т):
//   1 "Внедорожник", 2 "Грузовик лёгкий" (n_eng 3800, W 0.045, Lsвар1 1300), 3 "Грузовик тяжёлый",
//   4 "Легковой автомобиль". Tab_WE is empty.

#include "dataaccess.h"
#include "database.h"
#include "pg/serveraddress.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "support/near.h"
#include "support/outcomecheck.h"
#include "velocitytable.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

namespace {

const QString Password = QStringLiteral("mirolvunes");
const QString ResUgolSql = QStringLiteral("SELECT * FROM Tab_ResUgol ORDER BY n");
const QString WeSql = QStringLiteral("SELECT * FROM Tab_WE ORDER BY Alfa");
const QString DannyeSql = QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model");
const int Ci = int(LocateOption::CaseInsensitive);
const int Pk = int(LocateOption::PartialKey);
const double Tol = 1e-12; // values pass through the file unchanged: only representation noise allowed

// The same tests on the tests' PostgreSQL server when the environment names it (its server.env): the
// tables in a fresh schema for each test, the velocity table each connection's own.
QString serverEnvPath()
{
    return qEnvironmentVariable("KARDVAL_TEST_SERVER_ENV");
}

bool onServer()
{
    return !serverEnvPath().isEmpty();
}

} // namespace

class TestStorageRecordSet : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_schema; // on a server
    std::unique_ptr<Database> m_db;
    QLocale m_startLocale;

    // Another connection to the test's database, as another program (or the next start) has it.
    void openOther(Database& other)
    {
        Outcome<void> opened;
        if (onServer()) {
            other.setOnConnect([](Database& db) { CreateTempVelocityTable(db); });
            QString error;
            QHash<QString, QByteArray> env = readServerEnv(serverEnvPath(), &error);
            if (!error.isEmpty())
                throw StorageError(error.toStdString());
            opened = other.openServer(testServerAddress(env, QStringLiteral("KARDVAL_PG_EDITOR"), m_schema),
                                      testServerPassword(env, QStringLiteral("KARDVAL_PG_EDITOR")));
        } else {
            opened = other.open(m_path, Password);
        }
        if (!opened)
            throw StorageError(opened.failure().text.toStdString());
    }

    // The window's data access on the test's database (file or server).
    void openData(DataAccess& data)
    {
        if (onServer()) {
            QString error;
            const QHash<QString, QByteArray> env = readServerEnv(serverEnvPath(), &error);
            data.openServer(testServerAddress(env, QStringLiteral("KARDVAL_PG_EDITOR"), m_schema),
                            testServerPassword(env, QStringLiteral("KARDVAL_PG_EDITOR")));
        } else {
            data.open(m_path, Password);
        }
    }

    // What another program (or the next start) reads from the database. On a server the velocity
    // table is each connection's own: only this connection has its rows.
    QVariant fresh(const QString& sql, const QVariantList& params = {})
    {
        if (onServer() && sql.contains(QLatin1String("Tab_WE")))
            return m_db->scalar(sql, params);
        Database other;
        openOther(other);
        return other.scalar(sql, params);
    }

private slots:
    void initTestCase() { m_startLocale = QLocale(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath("Data/DB_KardVal.mdb");
        QString error;
        m_db = std::make_unique<Database>();
        if (onServer()) {
            m_schema = QStringLiteral("recordset_%1").arg(QCoreApplication::applicationPid());
            error = makeSchemaWithTables(QStringLiteral(KARDVAL_PG_SERVER), serverEnvPath(), m_schema);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            openOther(*m_db);
            return;
        }
        QVERIFY_OUTCOME(Database::createFromSeed(m_path, Password, Database::builtInSeed()));
        QVERIFY_OUTCOME(m_db->open(m_path, Password));
    }

    void cleanup()
    {
        m_db.reset();
        m_dir.reset();
        QLocale::setDefault(m_startLocale);
    }

    // A row posted through one record set is seen by another only after that one is reopened.
    void snapshot()
    {
        RecordSet a(*m_db, ResUgolSql), b(*m_db, ResUgolSql);
        a.open();
        b.open();
        a.Append();
        a.setAsFloat("n", 750);
        a.setAsFloat("Betta", 18);
        a.Post();
        QCOMPARE(a.RecordCount(), 13);
        QCOMPARE(a.asInteger("ID"), 13); // the next number after the 12 seeded rows
        QCOMPARE(b.RecordCount(), 12);
        b.open();
        QCOMPARE(b.RecordCount(), 13);
        b.setRecNo(2); // 500, 750, 1000, ...
        QCOMPARE(b.asFloat("n"), 750.0);
        QCOMPARE(b.asInteger("ID"), 13);
    }

    // Data-set names sort alphabetically with letter case ignored, Cyrillic included (е and ё
    // together), not by their bytes; the list and the prefix search follow this order.
    void namesInAlphabeticalOrder()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        m_db->exec("DELETE FROM Tab_Dannye");
        for (const char* name : {"Яхта", "автобус", "Ёлка", "Автокран", "бульдозер", "Ель"})
            m_db->exec("INSERT INTO Tab_Dannye (Model) VALUES (?)", {QString::fromUtf8(name)});
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        QStringList names;
        for (int i = 1; i <= rs.RecordCount(); ++i) {
            rs.setRecNo(i);
            names << rs.asString("Model");
        }
        QCOMPARE(names, (QStringList{"автобус", "Автокран", "бульдозер", "Ёлка", "Ель", "Яхта"}));
        QVERIFY(rs.Locate("Model", "авто", Ci | Pk));
        QCOMPARE(rs.asString("Model"), QString("автобус"));
    }

    void locate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("recNo"); // current row afterwards; the start row is 4
        QTest::newRow("whole name, other case") << "Model"
                                                << "ВНЕДОРОЖНИК" << Ci << true << 1;
        QTest::newRow("Cyrillic lower-case prefix finds the first in order")
            << "Model"
            << "грузовик" << (Ci | Pk) << true << 2;
        QTest::newRow("longer prefix") << "Model"
                                       << "грузовик т" << (Ci | Pk) << true << 3;
        QTest::newRow("case counts without CaseInsensitive") << "Model"
                                                             << "грузовик" << Pk << false << 4;
        QTest::newRow("prefix without PartialKey is no match") << "Model"
                                                               << "Грузовик" << Ci << false << 4;
        QTest::newRow("е is not ё") << "Model"
                                    << "грузовик лег" << (Ci | Pk) << false << 4;
        QTest::newRow("empty text matches no named row") << "Model"
                                                         << "" << (Ci | Pk) << false << 4;
        QTest::newRow("no such name") << "Model"
                                      << "Трактор" << (Ci | Pk) << false << 4;
        QTest::newRow("field name in other case") << "model"
                                                  << "легк" << (Ci | Pk) << true << 4;
        QTest::newRow("number column by its text") << "n_eng"
                                                   << "38" << (Ci | Pk) << true << 2;
    }
    void locate()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, options);
        QFETCH(bool, found);
        QFETCH(int, recNo);
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        rs.setRecNo(4);
        QCOMPARE(rs.Locate(field, value, options), found);
        QCOMPARE(rs.RecNo(), recNo);
    }

    // An empty text finds a data set without a name (here a NULL one, first in name order).
    void locateEmptyName()
    {
        m_db->exec("INSERT INTO Tab_Dannye (Model, n_eng) VALUES (NULL, 1234)");
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        rs.setRecNo(3);
        QVERIFY(rs.Locate("Model", "", Ci | Pk));
        QCOMPARE(rs.asFloat("n_eng"), 1234.0);
        QCOMPARE(rs.asString("Model"), QString());
    }

    void recNoOutOfRange_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("zero") << ResUgolSql << 0 << 5;
        QTest::newRow("negative") << ResUgolSql << -1 << 5;
        QTest::newRow("past the last row") << ResUgolSql << 13 << 5;
        QTest::newRow("empty table") << WeSql << 1 << 0;
    }
    void recNoOutOfRange()
    {
        QFETCH(QString, sql);
        QFETCH(int, recNo);
        QFETCH(int, currentAfter);
        RecordSet rs(*m_db, sql);
        rs.open();
        if (rs.RecordCount() > 0)
            rs.setRecNo(5);
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.setRecNo(recNo));
        QCOMPARE(rs.RecNo(), currentAfter);
    }

    void fieldReads()
    {
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        QCOMPARE(rs.RecNo(), 1); // the first row is current after opening
        rs.setRecNo(2);
        QCOMPARE(rs.asString("Model"), QString("Грузовик лёгкий"));
        QCOMPARE(rs.asInteger("n_eng"), 3800);
        QCOMPARE(rs.asFloat("W"), 0.045);
        QCOMPARE(rs.asFloat("Lsвар1"), 1300.0);
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.asFloat("Ls1"));

        // Empty cells read as 0 and as an empty text.
        m_db->exec("INSERT INTO Tab_WE (Alfa) VALUES (?)", {5.0});
        RecordSet we(*m_db, WeSql);
        we.open();
        QCOMPARE(we.asFloat("E"), 0.0);
        QCOMPARE(we.asInteger("W"), 0);
        QCOMPARE(we.asString("Alfa2"), QString());
    }

    // A real read as a whole number rounds to the nearest one, halves to the even one.
    void asIntegerRounds_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 to even 2") << 2.5 << 2;
        QTest::newRow("3.5 to even 4") << 3.5 << 4;
        QTest::newRow("-2.5 to even -2") << -2.5 << -2;
        QTest::newRow("just above a half") << 2.5000001 << 3;
        QTest::newRow("179.99") << 179.99 << 180;
        QTest::newRow("whole") << 5.0 << 5;
    }
    void asIntegerRounds()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        RecordSet rs(*m_db, WeSql);
        rs.open();
        rs.Append();
        rs.setAsFloat("Alfa", value);
        QCOMPARE(rs.asInteger("Alfa"), expected);
    }

    // Texts written to a real column are numbers as the file writes them (the C form), whatever the
    // user's locale; what the file holds is read back by another connection, and as plain text.
    void plainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("decimal point") << "12.5" << false << 12.5 << "12.5";
        QTest::newRow("leading zeros") << "005.00" << false << 5.0 << "5";
        QTest::newRow("negative") << "-409.896" << false << -409.896 << "-409.896";
        QTest::newRow("blanks around") << " 7.25 " << false << 7.25 << "7.25";
        QTest::newRow("exponent") << "1.5e-6" << false << 1.5e-6 << "1.5e-06";
        QTest::newRow("five decimals") << "323.92686" << false << 323.92686 << "323.92686";
        QTest::newRow("empty stores NULL") << "" << true << 0.0 << "";
    }
    void plainText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNull);
        QFETCH(double, stored);
        QFETCH(QString, readBack);
        // The user's locale plays no part below the window.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        RecordSet rs(*m_db, WeSql);
        rs.open();
        rs.Append();
        rs.setAsString("Alfa", text);
        rs.Post();
        const QVariant inFile = fresh("SELECT Alfa FROM Tab_WE WHERE ID = ?", {rs.asInteger("ID")});
        QCOMPARE(inFile.isValid(), !isNull);
        QCOMPARE_NEAR(inFile.toDouble(), stored, Tol * qMax(1.0, qAbs(stored)));
        QCOMPARE(rs.asString("Alfa"), readBack);
    }

    void unreadableTextThrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beyondRange");
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("decimal comma: the user's form, read by the window") << "12,5" << false;
        QTest::newRow("grouped thousands") << QString("4\u00A0555.872") << false;
        QTest::newRow("unit after the number") << "12.5 mm" << false;
        QTest::newRow("infinity by name") << "inf" << false;
        QTest::newRow("beyond a double") << "1e999" << true;
    }
    void unreadableTextThrows()
    {
        QFETCH(QString, text);
        QFETCH(bool, beyondRange);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        RecordSet rs(*m_db, ResUgolSql);
        rs.open();
        rs.Edit();
        try {
            rs.setAsString("Betta", text);
            QFAIL("the text was taken");
        } catch (const StorageError& e) {
            QVERIFY(e.isValueRefused());
            QCOMPARE(QString::fromUtf8(e.what()), refusedValue(text, "Betta", beyondRange).what());
        }
        QCOMPARE(rs.asFloat("Betta"), 20.0); // the cell keeps its value
        QCOMPARE(rs.state(), RecordSet::State::Edit);
    }

    // Insert puts the new row at the current position and the snapshot keeps it there after Post.
    void insertAtCurrentPosition()
    {
        RecordSet rs(*m_db, ResUgolSql);
        rs.open();
        rs.setRecNo(3);
        QSignalSpy inserted(&rs, &RecordSet::rowInserted);
        rs.Insert();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).toInt(), 2);
        QCOMPARE(rs.state(), RecordSet::State::Insert);
        QCOMPARE(rs.RecNo(), 3);
        QCOMPARE(rs.RecordCount(), 13);
        QCOMPARE(rs.value(3, rs.fieldIndex("n")).toDouble(), 1500.0); // the former row 3 moved down
        rs.setAsFloat("n", 1750);
        rs.setAsString("Betta", "10.1");
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.setAsFloat("ID", 99)); // the database numbers rows
        rs.Post();
        QCOMPARE(rs.state(), RecordSet::State::Browse);
        QCOMPARE(rs.asInteger("ID"), 13);
        QCOMPARE(rs.RecNo(), 3);
        QCOMPARE(fresh("SELECT Betta FROM Tab_ResUgol WHERE ID = 13 AND n = 1750").toDouble(), 10.1);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::newRow("pending insert") << true;
        QTest::newRow("pending edit") << false;
    }
    void cancel()
    {
        QFETCH(bool, insert);
        RecordSet rs(*m_db, ResUgolSql);
        rs.open();
        rs.setRecNo(3);
        if (insert)
            rs.Insert();
        else
            rs.Edit();
        rs.setAsFloat("n", 9999);
        rs.setAsFloat("Betta", 1);
        rs.Cancel();
        QCOMPARE(rs.state(), RecordSet::State::Browse);
        QCOMPARE(rs.RecordCount(), 12);
        QCOMPARE(rs.RecNo(), 3);
        QCOMPARE(rs.asFloat("n"), 1500.0);
        QCOMPARE(rs.asFloat("Betta"), 11.5);
        QCOMPARE(fresh("SELECT count(*) FROM Tab_ResUgol").toInt(), 12);
        QCOMPARE(fresh("SELECT count(*) FROM Tab_ResUgol WHERE n = 9999 OR Betta = 1").toInt(), 0);
    }

    // An edit writes only the fields it changed: another program's change to the same row stays.
    void editKeepsOtherProgramsChange()
    {
        RecordSet rs(*m_db, ResUgolSql);
        rs.open(); // row 1: ID 1, n 500, Betta 20
        {
            Database other;
            openOther(other);
            other.exec("UPDATE Tab_ResUgol SET Betta = ? WHERE ID = ?", {19.0, 1});
        }
        QSignalSpy changed(&rs, &RecordSet::rowChanged);
        rs.Edit();
        rs.setAsFloat("n", 600);
        rs.Post();
        QVERIFY(changed.count() >= 1);
        QCOMPARE(fresh("SELECT n FROM Tab_ResUgol WHERE ID = 1").toDouble(), 600.0);
        QCOMPARE(fresh("SELECT Betta FROM Tab_ResUgol WHERE ID = 1").toDouble(), 19.0);
    }

    void deleteRow_data()
    {
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("recNoAfter");
        QTest::addColumn<double>("nAfter");
        QTest::newRow("first: the next one follows") << 1 << 1 << 1000.0;
        QTest::newRow("middle: the next one follows") << 6 << 6 << 3500.0;
        QTest::newRow("last: the new last one") << 12 << 11 << 5500.0;
    }
    void deleteRow()
    {
        QFETCH(int, recNo);
        QFETCH(int, recNoAfter);
        QFETCH(double, nAfter);
        RecordSet rs(*m_db, ResUgolSql);
        rs.open();
        rs.setRecNo(recNo);
        const int id = rs.asInteger("ID");
        QSignalSpy removed(&rs, &RecordSet::rowRemoved);
        rs.Delete();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), recNo - 1);
        QCOMPARE(rs.RecordCount(), 11);
        QCOMPARE(rs.RecNo(), recNoAfter);
        QCOMPARE(rs.asFloat("n"), nAfter);
        QCOMPARE(fresh("SELECT count(*) FROM Tab_ResUgol").toInt(), 11);
        QVERIFY(!fresh("SELECT n FROM Tab_ResUgol WHERE ID = ?", {id}).isValid());
    }

    // The velocity run's rewrite of Tab_WE: delete every row through the record set, append the
    // new rows in order, then edit them, all in one transaction that is committed or rolled back.
    void rewriteInTransaction_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("rolled back") << false;
    }
    void rewriteInTransaction()
    {
        QFETCH(bool, commit);
        for (double alfa : {100.0, 200.0, 300.0})
            m_db->exec("INSERT INTO Tab_WE (Alfa, W) VALUES (?, 1)", {alfa});
        RecordSet rs(*m_db, WeSql);
        rs.open();
        m_db->beginTransaction();
        while (rs.RecordCount() > 0)
            rs.Delete();
        QCOMPARE(rs.RecNo(), 0);
        for (const char* alfa : {"0.0", "005.00", "010.00"}) {
            rs.Append();
            rs.setAsString("Alfa", alfa);
            rs.Post();
        }
        for (int k = 1; k <= 3; ++k) {
            rs.setRecNo(k);
            rs.Edit();
            rs.setAsFloat("E", k * 0.5);
            rs.Post();
        }
        QCOMPARE(rs.RecordCount(), 3);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(rs.value(k, rs.fieldIndex("Alfa")).toDouble(), 5.0 * k); // the order they were written
        QVERIFY(m_db->inTransaction());
        if (commit)
            m_db->commit();
        else
            m_db->rollback();
        QVERIFY(!m_db->inTransaction());
        if (commit) {
            QCOMPARE(fresh("SELECT count(*) FROM Tab_WE").toInt(), 3);
            QCOMPARE(fresh("SELECT sum(E) FROM Tab_WE WHERE Alfa IN (0, 5, 10)").toDouble(), 3.0);
        } else {
            QCOMPARE(fresh("SELECT count(*) FROM Tab_WE").toInt(), 3);
            QCOMPARE(fresh("SELECT sum(Alfa) FROM Tab_WE").toDouble(), 600.0);
        }
    }

    // The four extremes of the velocity run, as the file holds them (the text in the C form, whatever
    // the user's locale); an empty table gives an empty cell (0 and "").
    // Reference rows: W 323.92686, 323.813, 309.38648; E 0, -409.896, 4555.872.
    void aggregates_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("MAX(W)") << "SELECT MAX(W)  FROM Tab_WE" << true << 323.92686 << "323.92686";
        QTest::newRow("MIN(W)") << "SELECT MIN(W)  FROM Tab_WE" << true << 309.38648 << "309.38648";
        QTest::newRow("MAX(E)") << "SELECT MAX(E)  FROM Tab_WE" << true << 4555.872 << "4555.872";
        QTest::newRow("MIN(E)") << "SELECT MIN(E)  FROM Tab_WE" << true << -409.896 << "-409.896";
        QTest::newRow("MAX(W) of an empty table") << "SELECT MAX(W)  FROM Tab_WE" << false << 0.0 << "";
    }
    void aggregates()
    {
        QFETCH(QString, sql);
        QFETCH(bool, filled);
        QFETCH(double, expected);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        if (filled) {
            m_db->exec("INSERT INTO Tab_WE (Alfa, W, E) VALUES (0, 323.92686, 0)");
            m_db->exec("INSERT INTO Tab_WE (Alfa, W, E) VALUES (5, 323.813, -409.896)");
            m_db->exec("INSERT INTO Tab_WE (Alfa, W, E) VALUES (140, 309.38648, 4555.872)");
        }
        RecordSet rs(*m_db);
        rs.setSql(sql);
        rs.open();
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.firstFieldAsFloat(), expected);
        QCOMPARE(rs.firstFieldAsString(), text);
        QVERIFY(!rs.isWritable());
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.Edit());
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.Append());
    }

    // Names that look like SQL and the Cyrillic column names reach the file unchanged.
    void saveDataSet()
    {
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        rs.setRecNo(2);
        rs.Insert();
        const QString name = "Тест'); DELETE FROM Tab_Dannye; --";
        rs.setAsString("Model", name);
        rs.setAsFloat("Lsвар1", 1111.5);
        rs.setAsFloat("Lsвар2", 999);
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.setAsFloat("Nothing", 1));
        rs.Post();
        QCOMPARE(fresh("SELECT count(*) FROM Tab_Dannye").toInt(), 5);
        QCOMPARE(fresh("SELECT \"Lsвар1\" FROM Tab_Dannye WHERE Model = ?", {name}).toDouble(), 1111.5);
        QCOMPARE(fresh("SELECT \"Lsвар2\" FROM Tab_Dannye WHERE Model = ?", {name}).toDouble(), 999.0);
        // Writing outside Edit or Insert is refused.
        QVERIFY_THROWS_EXCEPTION(StorageError, rs.setAsFloat("W", 1));
    }

    // The model follows every change of the record set (checked by Qt's model tester).
    void modelFollowsRecordSet()
    {
        RecordSet rs(*m_db, ResUgolSql);
        rs.open();
        RecordSetModel model(rs);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 3);
        rs.setFieldVisible("ID", false);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("n"));
        rs.setRecNo(4);
        rs.Insert();
        QCOMPARE(model.rowCount(), 13);
        rs.setAsFloat("n", 2200);
        rs.Post();
        rs.Append();
        rs.Cancel();
        rs.Delete();
        QCOMPARE(model.rowCount(), 12); // the posted row 2200 was deleted again
        QCOMPARE(model.data(model.index(3, 0)).toString(), QString("2000"));
        rs.open(); // a reopen keeps the hidden field hidden
        QCOMPARE(model.rowCount(), 12);
        QCOMPARE(model.columnCount(), 2);
        rs.close();
        QCOMPARE(model.rowCount(), 0);
    }

    // A grid edit leaves its row pending until it is posted (cancel drops it); the model's cells are
    // the typed values; a refused value leaves the cell as it was.
    void modelSetData()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        RecordSet rs(*m_db, DannyeSql);
        rs.open();
        rs.setFieldVisible("ID", false);
        RecordSetModel model(rs);
        QCOMPARE(model.columnCount(), 21);
        const int wCol = 2; // Model, n_eng, W, ...
        QCOMPARE(model.fieldOfColumn(wCol), QString("W"));
        const QModelIndex w = model.index(1, wCol); // "Грузовик лёгкий"
        QCOMPARE(model.data(w), QVariant(0.045));   // typed in both roles: no locale below the window
        QCOMPARE(model.data(w, Qt::EditRole), QVariant(0.045));
        QCOMPARE(model.data(model.index(1, 0)), QVariant(QString("Грузовик лёгкий")));
        QVERIFY(model.flags(w) & Qt::ItemIsEditable);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(w, 0.06));
        QCOMPARE(model.data(w), QVariant(0.06));
        QCOMPARE(rs.state(), RecordSet::State::Edit);
        rs.Cancel();
        QCOMPARE(model.data(w), QVariant(0.045));

        QVERIFY(model.setData(w, 0.05));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(model.data(w), QVariant(0.05));
        QCOMPARE(fresh("SELECT W FROM Tab_Dannye WHERE Model = ?", {"Грузовик лёгкий"}).toDouble(), 0.045);
        rs.Post();
        QCOMPARE(fresh("SELECT W FROM Tab_Dannye WHERE Model = ?", {"Грузовик лёгкий"}).toDouble(), 0.05);

        // The user's "0,07" is the window's to read: here it is no number.
        QVERIFY(!model.setData(w, "0,07"));
        QVERIFY(model.refusal() && model.refusal()->isValueRefused());
        QCOMPARE(model.data(w), QVariant(0.05));
        QCOMPARE(rs.state(), RecordSet::State::Browse);

        model.setReadOnly(true);
        QVERIFY(!(model.flags(w) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(w, 0.07));
        QCOMPARE(fresh("SELECT W FROM Tab_Dannye WHERE Model = ?", {"Грузовик лёгкий"}).toDouble(), 0.05);
    }

    // Sets stored with a value that is no finite number, or saved under a name the database would
    // change: the load refuses the set and hands over no value; the save refuses the name and writes
    // nothing. Each on the file and on the server.
    void valuesAndNamesKeptOrRefused_data()
    {
        QTest::addColumn<QString>("stored"); // the n_eng of a set "Особый" stored by another program
        QTest::addColumn<QString>("name");   // a name saved ("": none)
        QTest::addColumn<QString>("words");  // part of the refusal
        QTest::newRow("infinity") << "inf" << QString() << "не число (+∞)";
        QTest::newRow("minus infinity") << "-inf" << QString() << "не число (−∞)";
        QTest::newRow("NaN") << "nan" << QString() << "не число (NaN)";
        QTest::newRow("name with NUL")
            << "" << QStringLiteral("Газель") + QChar(0) + QStringLiteral("X") << "нельзя сохранить";
        QTest::newRow("name with half a character")
            << "" << QStringLiteral("Газель ") + QChar(0xd83d) << "нельзя сохранить";
    }

    void valuesAndNamesKeptOrRefused()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, words);
        if (stored == QLatin1String("nan") && !onServer())
            QSKIP("the file's engine stores NaN as NULL, which reads as 0");
        DataAccess data;
        openData(data);
        const int before = m_db->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt();
        try {
            if (!stored.isEmpty()) {
                const double value = stored == QLatin1String("nan") ? std::numeric_limits<double>::quiet_NaN()
                                     : stored.startsWith(QLatin1Char('-'))
                                         ? -std::numeric_limits<double>::infinity()
                                         : std::numeric_limits<double>::infinity();
                m_db->exec(QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Особый', ?)"),
                           {value});
                int taken = 0;
                data.load(QStringLiteral("Особый"), [&](std::size_t, double) { ++taken; });
                QFAIL("a set with a value that is no number was loaded");
            }
            data.save(name, DataSetValues{}, false);
            QFAIL("a name the database would change was saved");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(words), e.what());
        }
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(),
                 before + (stored.isEmpty() ? 0 : 1));
    }

    // A new set's name stored meanwhile by another program, in another letter case: the save writes
    // nothing and says the set is there, so that the window asks whether to replace it.
    void nameStoredMeanwhile()
    {
        DataAccess data;
        openData(data);
        QVERIFY(!data.locate(QStringLiteral("Газель Новая")));
        Database other;
        openOther(other);
        other.exec(QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('ГАЗЕЛЬ НОВАЯ', 1)"));
        QVERIFY_THROWS_EXCEPTION(DataSetExists,
                                 data.save(QStringLiteral("Газель Новая"), DataSetValues{}, false));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE n_eng = 1")).toInt(), 1);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), 5);
        // Loading the name the user typed, in any letter case, finds the one stored.
        std::vector<double> values(kDataSetColumns.size());
        data.load(QStringLiteral("газель новая"), [&](std::size_t column, double v) { values[column] = v; });
        QCOMPARE(values[0], 1.0);
        QCOMPARE(data.dataSets().asString(QStringLiteral("Model")), QStringLiteral("ГАЗЕЛЬ НОВАЯ"));
    }

    // Ten engineers save a new set under one name at the same moment: one set is stored, and each of
    // the others is told that it is there.
    void tenSavesOfOneName()
    {
        if (!onServer())
            QSKIP("the file's write lock takes one save at a time (nameStoredMeanwhile covers it)");
        constexpr int engineers = 10;
        std::vector<std::unique_ptr<DataAccess>> programs;
        for (int i = 0; i < engineers; ++i) {
            programs.push_back(std::make_unique<DataAccess>());
            openData(*programs.back());
            QVERIFY(!programs.back()->locate(QStringLiteral("Общий")));
        }
        std::atomic<int> ready{0}, saved{0}, told{0}, failed{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < engineers; ++i)
            threads.emplace_back([&, i] {
                DataSetValues v;
                v.nMaxPerMin = i;
                ++ready;
                while (ready < engineers)
                    std::this_thread::yield();
                try {
                    programs[std::size_t(i)]->save(i % 2 ? QStringLiteral("ОБЩИЙ") : QStringLiteral("Общий"),
                                                   v, false);
                    ++saved;
                } catch (const DataSetExists&) {
                    ++told;
                } catch (const std::exception&) {
                    ++failed;
                }
            });
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(failed.load(), 0);
        QCOMPARE(saved.load(), 1);
        QCOMPARE(told.load(), engineers - 1);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE lower(Model) = lower(?)"),
                              {QStringLiteral("общий")})
                     .toInt(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestStorageRecordSet)
#include "tst_storage_recordset.moc"
