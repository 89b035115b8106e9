// The encrypted database file: creation from the seed script, opening and its failures, shared
// use with another program, bound parameters and the password setting.

#include "database.h"
#include "programsettings.h"
#include "recordset.h"
#include "sqlitestmt.h"
#include "support/filehash.h"
#include "support/filemodes.h"
#include "support/outcomecheck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

const QString Password = QStringLiteral("mirolvunes");
// Written out here, not taken from the program: a change of the wording shows.
const QString ReadOnlyText =
    QStringLiteral("Файл базы данных открыт только для чтения: изменения не записаны.");

} // namespace

Q_DECLARE_METATYPE(Failure::Kind)

class TestStorageDatabase : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_seeded; // a database made once from the built-in seed, shared by the read-only tests

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The password setting is read from a settings folder of the test, never the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("settings"));
        m_seeded = m_dir.filePath("run/Data/DB_KardVal.mdb");
        QVERIFY_OUTCOME(Database::createFromSeed(m_seeded, Password, Database::builtInSeed()));
    }

    // The seed script's own rows: 4 data sets, 12 points of the curve, no velocity rows.
    void openSeeded()
    {
        Database db;
        QVERIFY_OUTCOME(db.open(m_seeded, Password));
        QVERIFY(db.isOpen());
        QVERIFY(!db.isReadOnly());
        QCOMPARE(db.scalar("SELECT count(*) FROM Tab_Dannye").toInt(), 4);
        QCOMPARE(db.scalar("SELECT count(*) FROM Tab_ResUgol").toInt(), 12);
        QCOMPARE(db.scalar("SELECT count(*) FROM Tab_WE").toInt(), 0);
        // Reference from the seed script: the curve point at 3000 min-1 is 5.83 degrees.
        QCOMPARE(db.scalar("SELECT Betta FROM Tab_ResUgol WHERE n = ?", {3000.0}).toDouble(), 5.83);
        // Every stored data set has all twenty values.
        QCOMPARE(
            db.scalar("SELECT count(*) FROM Tab_Dannye WHERE Model IS NULL OR n_eng IS NULL OR W IS NULL"
                      " OR M1_eng IS NULL OR MU IS NULL OR L IS NULL OR a IS NULL OR b IS NULL OR e IS NULL"
                      " OR f IS NULL OR Aaxv IS NULL OR Agev IS NULL OR Aaxg IS NULL OR Ageg IS NULL"
                      " OR Lbag IS NULL OR Lbgeg IS NULL OR \"Lsвар1\" IS NULL OR \"Lsвар2\" IS NULL"
                      " OR Betv IS NULL OR Betta1 IS NULL OR Betta2 IS NULL")
                .toInt(),
            0);
        // Shaft lengths inside the range the angle check accepts (460..1450 mm).
        QCOMPARE(
            db.scalar("SELECT count(*) FROM Tab_Dannye WHERE \"Lsвар1\" NOT BETWEEN 460 AND 1450").toInt(),
            0);
    }

    // A new file carries its tables' version; a file of an earlier program (none in its header) is the
    // first version, and reading that writes nothing into it.
    void schemaVersion()
    {
        Database db;
        QVERIFY(db.open(m_seeded, Password));
        QCOMPARE(db.schemaVersion(), 1);
        QCOMPARE(db.scalar("PRAGMA user_version").toInt(), 1);
        const QString older = m_dir.filePath(QStringLiteral("older.db"));
        QVERIFY(QFile::copy(m_seeded, older));
        {
            Database o;
            QVERIFY(o.open(older, Password));
            o.exec("PRAGMA user_version = 0");
        }
        const QByteArray before = fileHash(older);
        {
            Database o;
            QVERIFY(o.open(older, Password));
            QCOMPARE(o.schemaVersion(), 1);
        }
        QCOMPARE(fileHash(older), before);
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expectedCause");
        QTest::addColumn<Failure::Kind>("expectedKind");
        QTest::newRow("missing file") << "missing" << Password << "не найден" << Failure::Kind::Missing;
        QTest::newRow("wrong password") << "seeded"
                                        << "mirolvunez"
                                        << "Неверный пароль" << Failure::Kind::WrongPassword;
        QTest::newRow("empty password") << "seeded"
                                        << ""
                                        << "Неверный пароль" << Failure::Kind::WrongPassword;
        QTest::newRow("random bytes")
            << "random" << Password << "не является базой данных" << Failure::Kind::WrongPassword;
        QTest::newRow("unencrypted database")
            << "plain" << Password << "не является базой данных" << Failure::Kind::WrongPassword;
        QTest::newRow("a folder") << "folder" << Password << "Это не файл базы данных"
                                  << Failure::Kind::Unreadable;
    }
    void openFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, password);
        QFETCH(QString, expectedCause);
        QFETCH(Failure::Kind, expectedKind);
        QTemporaryDir dir;
        QString path = dir.filePath("DB_KardVal.mdb");
        if (kind == "seeded") {
            path = m_seeded;
        } else if (kind == "random") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QRandomGenerator gen(20240611);
            QByteArray bytes(8192, '\0');
            for (char& c : bytes)
                c = char(gen.bounded(256));
            f.write(bytes);
        } else if (kind == "plain") {
            QVERIFY(Database::createFromSeed(path, QString(), Database::builtInSeed()));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        const QByteArray before = fileHash(path);

        Database db;
        const Outcome<void> opened = db.open(path, password);
        QVERIFY(!opened);
        QVERIFY(!db.isOpen());
        const Failure& failure = opened.failure();
        QVERIFY2(failure.text.contains(expectedCause, Qt::CaseInsensitive), qPrintable(failure.text));
        QCOMPARE(failure.kind, expectedKind);
        if (!password.isEmpty())
            QVERIFY2(!failure.text.contains(password) && !failure.detail.contains(password),
                     "the password must never reach a failure's text or detail");
        // A failed open neither creates nor changes the file.
        if (kind == "missing")
            QVERIFY(!QFile::exists(path));
        QCOMPARE(fileHash(path), before);
    }

    // An empty file is an empty database to the engine: it opens, and the missing table is what
    // the first query reports.
    void missingTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.mdb");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Database db;
        QVERIFY(db.open(path, Password));
        RecordSet rs(db, "SELECT * FROM Tab_WE ORDER BY Alfa");
        try {
            rs.open();
            QFAIL("opening a query on a missing table must throw");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("no such table: Tab_WE"), e.what());
        }
        QVERIFY(!rs.isActive());
    }

    void createNeverOverwrites_data()
    {
        QTest::addColumn<bool>("existingIsDatabase");
        QTest::newRow("an existing database") << true;
        QTest::newRow("an existing other file") << false;
    }
    void createNeverOverwrites()
    {
        QFETCH(bool, existingIsDatabase);
        QTemporaryDir dir;
        const QString path = dir.filePath("Data/DB_KardVal.mdb");
        if (existingIsDatabase) {
            QVERIFY(Database::createFromSeed(path, Password, Database::builtInSeed()));
            Database db;
            QVERIFY(db.open(path, Password));
            db.exec("DELETE FROM Tab_ResUgol"); // the user's own curve: must survive
        } else {
            QVERIFY(QDir().mkpath(dir.filePath("Data")));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the user's data");
        }
        const QByteArray before = fileHash(path);
        const Outcome<void> made = Database::createFromSeed(path, Password, Database::builtInSeed());
        QVERIFY(!made);
        QCOMPARE(made.failure().kind, Failure::Kind::NotWritten);
        QVERIFY2(made.failure().text.contains(QStringLiteral("уже существует")),
                 qPrintable(made.failure().text));
        QCOMPARE(fileHash(path), before);
    }

    void createRemovesHalfMadeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("DB_KardVal.mdb");
        const QString faulty = "CREATE TABLE Tab_WE (ID INTEGER PRIMARY KEY AUTOINCREMENT, Alfa REAL);\n"
                               "INSERT INTO Tab_Nothing (x) VALUES (1);\n";
        const Outcome<void> made = Database::createFromSeed(path, Password, faulty);
        QVERIFY(!made);
        QCOMPARE(made.failure().kind, Failure::Kind::NotWritten);
        QVERIFY2(made.failure().text.contains("no such table: Tab_Nothing"), qPrintable(made.failure().text));
        QCOMPARE(made.failure().detail, QStringLiteral("no such table: Tab_Nothing"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // The file must be readable by the engine's own shell with the same key: the three tables
    // with their columns in order (the column lists are the tables' definitions).
    void shellSeesTables()
    {
        const QString shell = "/usr/bin/sqlcipher";
        if (!QFile::exists(shell))
            QSKIP("the sqlcipher shell is not installed");
        QProcess p;
        p.start(shell, {m_seeded});
        QVERIFY(p.waitForStarted());
        p.write("PRAGMA key='mirolvunes';\n"
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Tab%' ORDER BY name;\n"
                "PRAGMA table_info(Tab_Dannye);\n"
                "PRAGMA table_info(Tab_ResUgol);\n"
                "PRAGMA table_info(Tab_WE);\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

        // The shell writes one line per column: position|name|type|notnull|default|primary key.
        QStringList expected = {"Tab_Dannye", "Tab_ResUgol", "Tab_WE"};
        auto table = [&expected](const QStringList& columns) {
            expected << "0|ID|INTEGER|0||1";
            for (int i = 0; i < columns.size(); ++i)
                expected << QString("%1|%2|0||0").arg(i + 1).arg(columns[i]);
        };
        QStringList dannye = {"Model|TEXT"};
        for (const char* c :
             {"n_eng", "W",    "M1_eng", "MU",   "L",     "a",      "b",      "e",    "f",      "Aaxv",
              "Agev",  "Aaxg", "Ageg",   "Lbag", "Lbgeg", "Lsвар1", "Lsвар2", "Betv", "Betta1", "Betta2"})
            dannye << QString::fromUtf8(c) + "|REAL";
        table(dannye);
        table({"n|REAL", "Betta|REAL"});
        table({"Alfa|REAL", "Alfa2|REAL", "W|REAL", "E|REAL"});
        QCOMPARE(lines, expected);
    }

    // Values reach the engine only as bound parameters: a name that looks like SQL is stored as text.
    void boundParameters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("DB_KardVal.mdb");
        QVERIFY(Database::createFromSeed(path, Password, Database::builtInSeed()));
        Database db;
        QVERIFY(db.open(path, Password));
        const QString name = "x'); DROP TABLE Tab_WE; --\"";
        db.exec("INSERT INTO Tab_Dannye (Model, n_eng) VALUES (?, ?)", {name, 1500.5});
        QCOMPARE(db.scalar("SELECT Model FROM Tab_Dannye WHERE n_eng = ?", {1500.5}).toString(), name);
        QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Tab_WE'").toInt(), 1);
        QVERIFY(!db.scalar("SELECT n FROM Tab_ResUgol WHERE n < 0").isValid()); // no row
        QVERIFY_THROWS_EXCEPTION(StorageError, db.exec("SELECT ?", {}));        // parameter count
        QVERIFY_THROWS_EXCEPTION(StorageError, db.exec("DELETE FROM Tab_WE; DROP TABLE Tab_WE"));
        QCOMPARE(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Tab_WE'").toInt(), 1);
    }

    // Another program holding the file for a moment delays the open; holding it longer than the
    // wait makes the open fail with the lock as its cause.
    // The engine's failures reach the user in Russian, saying what to do; a write that cannot
    // create its journal names the folder.
    void engineFailuresExplained()
    {
        Database db;
        QVERIFY(db.open(m_seeded, Password));
        const QString folder = QDir::toNativeSeparators(QFileInfo(m_seeded).absolutePath());
        QVERIFY(storage::explainEngineCode(SQLITE_CANTOPEN, db.handle()).contains(folder));
        QVERIFY(storage::explainEngineCode(SQLITE_BUSY, db.handle())
                    .startsWith(QStringLiteral("Файл базы данных занят")));
        // A write on a connection that holds the file read-only: the same text on every write path.
        QCOMPARE(storage::explainEngineCode(SQLITE_READONLY, db.handle()), ReadOnlyText);
        try {
            db.exec("INSERT INTO no_such_table VALUES (1)");
            QFAIL("the statement must fail");
        } catch (const StorageError& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.startsWith(QStringLiteral("Ошибка в запросе к базе данных. (")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("no such table")),
                     qPrintable(text)); // the engine's words kept
            QCOMPARE(e.code() & 0xff, SQLITE_ERROR);
        }
    }

    // A new password: the file opens with it and no longer with the old one; an empty one is refused.
    void rekey()
    {
        const QString copy = m_dir.filePath("rekey.mdb");
        QVERIFY(QFile::copy(m_seeded, copy));
        {
            Database db;
            QVERIFY(db.open(copy, Password));
            const Outcome<void> empty = db.rekey(QString());
            QVERIFY(!empty);
            QCOMPARE(empty.failure().kind, Failure::Kind::Refused);
            QVERIFY_OUTCOME(db.rekey(QStringLiteral("новый пароль")));
        }
        Database db;
        QVERIFY(!db.open(copy, Password));
        QVERIFY(db.open(copy, QStringLiteral("новый пароль")));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM Tab_Dannye").toInt(), 4);
    }

    // Read-only: the rows are read, every kind of write fails with the engine's read-only code, and the
    // file (with no journal beside it) stays byte for byte as it was; the password is still checked.
    void readOnlyOpen()
    {
        const QString copy = m_dir.filePath("readonly.mdb");
        QVERIFY(QFile::copy(m_seeded, copy));
        const QByteArray before = fileHash(copy);
        {
            Database db;
            const Outcome<void> wrong = db.open(copy, QStringLiteral("mirolvunez"), Database::ReadOnly);
            QVERIFY(!wrong);
            QCOMPARE(wrong.failure().kind, Failure::Kind::WrongPassword);
            QVERIFY2(wrong.failure().text.contains(QStringLiteral("Неверный пароль")),
                     qPrintable(wrong.failure().text));
            QVERIFY_OUTCOME(db.open(copy, Password, Database::ReadOnly));
            QCOMPARE(db.scalar("SELECT count(*) FROM Tab_Dannye").toInt(), 4);
            RecordSet sets(db, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
            sets.open();
            QCOMPARE(sets.RecordCount(), 4);
            for (const char* write :
                 {"DELETE FROM Tab_WE", "INSERT INTO Tab_ResUgol (n, Betta) VALUES (1, 2)",
                  "UPDATE Tab_Dannye SET n_eng = 0", "CREATE TABLE t (x)"}) {
                try {
                    db.exec(QString::fromLatin1(write));
                    QFAIL(write);
                } catch (const StorageError& e) {
                    QCOMPARE(e.code() & 0xff, SQLITE_READONLY);
                }
            }
            // A transaction opens (a TEMP table may still take rows in it); a write of the file in it fails.
            db.beginTransaction();
            QVERIFY_THROWS_EXCEPTION(StorageError, db.exec(QStringLiteral("DELETE FROM Tab_Dannye")));
            db.rollback();
        }
        QCOMPARE(fileHash(copy), before);
        QVERIFY(!QFile::exists(copy + QStringLiteral("-journal")));
    }

    void lockedFile_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("opens");
        QTest::newRow("short lock is waited out") << 700 << true;
        QTest::newRow("lock held throughout") << -1 << false;
    }
    void lockedFile()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, opens);
        Database other;
        QVERIFY(other.open(m_seeded, Password));
        other.exec("BEGIN EXCLUSIVE");
        std::thread release;
        if (holdMs >= 0) {
            // The other program's connection is released from a thread of its own while this
            // thread waits inside open().
            release = std::thread([&other, holdMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                other.exec("COMMIT");
            });
        }
        QElapsedTimer t;
        t.start();
        Database db;
        const Outcome<void> opened = db.open(m_seeded, Password);
        const qint64 waited = t.elapsed();
        if (release.joinable())
            release.join();
        else
            other.rollback();
        QCOMPARE(opened.ok(), opens);
        if (opens) {
            QVERIFY2(waited >= holdMs - 50, "open must have waited for the lock");
        } else {
            const Failure& failure = opened.failure();
            QCOMPARE(failure.kind, Failure::Kind::Busy);
            QVERIFY2(failure.text.contains(QStringLiteral("занят другой программой")),
                     qPrintable(failure.text));
            QVERIFY2(failure.text.contains("database is locked"),
                     qPrintable(failure.text)); // the engine's own words follow, and are the detail
            QCOMPARE(failure.detail, QStringLiteral("database is locked"));
            QVERIFY2(waited >= 4000, "the busy wait is about five seconds");
        }
    }

    // A file the user may only read (alone, or in a folder they may not write either) opens
    // read-only: reads work; every change of the file is refused with the one read-only text, the
    // record sets refuse before a row changes; TEMP tables still take rows inside a transaction.
    // Needs a user held to file permissions: as root it skips, and the unprivileged run of this
    // program (tests/unprivileged.sh) covers it.
    void readOnlyFile_data()
    {
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("file read-only") << false;
        QTest::newRow("file and folder read-only") << true;
    }
    void readOnlyFile()
    {
        QFETCH(bool, folderToo);
        if (!filePermissionsEnforced())
            QSKIP("file permissions do not apply to this user (root): run through tests/unprivileged.sh");
        QTemporaryDir dir;
        const QString folder = dir.filePath("Data");
        const QString path = folder + "/DB_KardVal.mdb";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(m_seeded, path));
        FileModes modes;
        QVERIFY(modes.set(path, kReadOnlyFile));
        if (folderToo)
            QVERIFY(modes.set(folder, kReadOnlyFolder));
        const QByteArray before = fileHash(path);

        Database db;
        QVERIFY_OUTCOME(db.open(path, Password));
        QVERIFY(db.isReadOnly());
        QCOMPARE(db.scalar("SELECT count(*) FROM Tab_Dannye").toInt(), 4);

        auto refused = [](const std::function<void()>& write) -> QString {
            try {
                write();
            } catch (const StorageError& e) {
                return e.isReadOnly() ? QString::fromUtf8(e.what())
                                      : "not read-only: " + QString::fromUtf8(e.what());
            }
            return "not refused";
        };
        for (const char* sql : {"INSERT INTO Tab_Dannye (Model) VALUES ('Новый')",
                                "UPDATE Tab_ResUgol SET Betta = 1", "DELETE FROM Tab_WE"}) {
            const QString text = refused([&] { db.exec(sql); });
            QVERIFY2(text.startsWith(ReadOnlyText + " ("), qPrintable(sql + (": " + text)));
        }
        QVERIFY(refused([&] { db.checkWritable(); }).startsWith(ReadOnlyText));

        // A record set refuses before the row changes, so nothing is left pending.
        RecordSet rs(db, "SELECT * FROM Tab_Dannye ORDER BY Model");
        rs.open();
        QVERIFY(rs.isWritable() && rs.isReadOnly());
        const QString model = rs.asString("Model");
        QVERIFY(refused([&] { rs.Edit(); }).startsWith(ReadOnlyText));
        QVERIFY(refused([&] { rs.Insert(); }).startsWith(ReadOnlyText));
        QVERIFY(refused([&] { rs.Delete(); }).startsWith(ReadOnlyText));
        QCOMPARE(rs.state(), RecordSet::State::Browse);
        QCOMPARE(rs.RecordCount(), 4);
        QCOMPARE(rs.asString("Model"), model);

        // A TEMP table of the connection takes rows in a transaction; the file's table stays refused.
        db.exec("CREATE TEMP TABLE Tab_WE (ID INTEGER PRIMARY KEY AUTOINCREMENT, Alfa REAL, Alfa2 REAL, W "
                "REAL, E REAL)");
        db.beginTransaction();
        db.exec("INSERT INTO Tab_WE (Alfa, Alfa2, W, E) VALUES (?, ?, ?, ?)", {5.0, 5.1, 300.0, -2.0});
        QVERIFY(
            refused([&] { db.exec("INSERT INTO main.Tab_WE (Alfa) VALUES (1)"); }).startsWith(ReadOnlyText));
        db.commit();
        QCOMPARE(db.scalar("SELECT W FROM Tab_WE").toDouble(), 300.0);
        RecordSet temp(db, "SELECT * FROM Tab_WE ORDER BY Alfa");
        temp.open();
        QVERIFY(!temp.isReadOnly());

        const Outcome<void> rekeyed = db.rekey("новый пароль");
        QVERIFY(!rekeyed);
        QCOMPARE(rekeyed.failure().kind, Failure::Kind::NotWritten);
        QCOMPARE(rekeyed.failure().text, ReadOnlyText);
        db.close();
        QCOMPARE(fileHash(path), before);
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    // A file (or a folder) the user may not read is reported as such, not as missing.
    void unreadableFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file without read permission") << false;
        QTest::newRow("folder without search permission") << true;
    }
    void unreadableFile()
    {
        QFETCH(bool, folder);
        if (!filePermissionsEnforced())
            QSKIP("file permissions do not apply to this user (root): run through tests/unprivileged.sh");
        QTemporaryDir dir;
        const QString data = dir.filePath("Data");
        const QString path = data + "/DB_KardVal.mdb";
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::copy(m_seeded, path));
        FileModes modes;
        if (folder)
            QVERIFY(modes.set(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner)); // chmod 0600
        else
            QVERIFY(modes.set(path, {})); // chmod 0000

        Database db;
        const Outcome<void> opened = db.open(path, Password);
        QVERIFY(!opened);
        QCOMPARE(opened.failure().kind, Failure::Kind::Denied);
        QVERIFY2(opened.failure().text.startsWith(QStringLiteral("Нет права")),
                 qPrintable(opened.failure().text));
    }

    void passwordSetting()
    {
        // No setting: the shipped password.
        QCOMPARE(databasePassword(), Password);
        QVERIFY(settings::write(settings::keys::DatabasePassword, QString("новый пароль")));
        QCOMPARE(databasePassword(), QString("новый пароль"));
        settings::remove(settings::keys::DatabasePassword);
        QCOMPARE(databasePassword(), Password);
    }
};

QTEST_GUILESS_MAIN(TestStorageDatabase)
#include "tst_storage_database.moc"
