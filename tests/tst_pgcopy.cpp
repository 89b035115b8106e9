// kardval-db copy, run as a user runs it, against the tests' own PostgreSQL server: the file's data sets
// and curve to the server and back into a new file value for value, a clash of names (any letter case)
// or of curves refused with nothing written and replaced with --replace, either way; a bad server URL,
// a wrong password and a missing folder refused in their own words.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "database.h"
#include "dataset.h"
#include "pg/serveraddress.h"
#include "programsettings.h"

namespace {

const QString Light = QStringLiteral("Грузовик лёгкий");
const QString Schema = QStringLiteral("pgcopy");

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// What a database holds that a copy carries: every data set row (name and values, NULL as an invalid
// QVariant) in name and value order, and the curve in speed order.
struct Content {
    QVector<QVector<QVariant>> sets;
    QVector<QVector<QVariant>> curve;
};

// The data set columns as both engines read them: plain names unquoted (the server folds them to lower
// case, as it made them), the Cyrillic ones quoted.
QString columnList()
{
    QStringList columns{QStringLiteral("Model")};
    for (const DataSetColumn& c : kDataSetColumns) {
        const QString name = QString::fromUtf8(c.name);
        bool plain = true;
        for (QChar ch : name)
            plain = plain && ch.unicode() < 128;
        columns << (plain ? name : QStringLiteral("\"%1\"").arg(name));
    }
    return columns.join(QStringLiteral(", "));
}

Content contentOf(Database& db)
{
    Content c;
    c.sets = db.query(QStringLiteral("SELECT %1 FROM Tab_Dannye").arg(columnList())).rows;
    for (auto& row : c.sets)
        for (auto& v : row)
            if (v.isValid() && v.typeId() != QMetaType::QString)
                v = v.toDouble();
    std::sort(c.sets.begin(), c.sets.end(), [](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString x = a[i].toString(), y = b[i].toString();
            if (x != y)
                return x < y;
        }
        return false;
    });
    c.curve = db.query(QStringLiteral("SELECT n, Betta FROM Tab_ResUgol ORDER BY n, ID")).rows;
    for (auto& row : c.curve)
        for (auto& v : row)
            v = v.toDouble();
    return c;
}

QVariantList setRow(const QString& name, double first)
{
    QVariantList row{name};
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
        row << first + double(i) * 0.125;
    return row;
}

void insertSet(Database& db, const QVariantList& row)
{
    QStringList marks;
    for (qsizetype i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    db.exec(QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES (%2)")
                .arg(columnList(), marks.join(QLatin1Char(','))),
            row);
}

} // namespace

class TestPgCopy : public QObject {
    Q_OBJECT

    QHash<QString, QByteArray> m_env;
    QTemporaryDir m_dir;
    int m_folders = 0;

    ServerAddress address() const
    {
        return testServerAddress(m_env, QStringLiteral("KARDVAL_PG_EDITOR"), Schema);
    }
    QString password() const
    {
        return QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_EDITOR_PASSWORD")));
    }
    QString url() const
    {
        const ServerAddress a = address();
        return QStringLiteral("postgresql://%1@%2:%3/%4?sslrootcert=%5&schema=%6")
            .arg(a.user, a.host)
            .arg(a.port)
            .arg(a.database, QString::fromUtf8(QUrl::toPercentEncoding(a.caFile)), a.schema);
    }
    void openServer(Database& db) const
    {
        QString error;
        QVERIFY2(db.openServer(address(), password(), &error), qPrintable(error));
    }
    // A fresh runtime folder; with `seeded` its database file made from the shipped seed.
    QString folder(bool seeded)
    {
        const QString path = m_dir.filePath(QStringLiteral("run%1").arg(++m_folders));
        QDir().mkpath(path);
        if (seeded) {
            QString error;
            const bool made = Database::createFromSeed(path + QStringLiteral("/Data/DB_KardVal.mdb"),
                                                       databasePassword(), Database::builtInSeed(), &error);
            if (!made)
                qWarning("%s", qPrintable(error));
        }
        return path;
    }
    void openFile(Database& db, const QString& folder) const
    {
        QString error;
        QVERIFY2(db.open(folder + QStringLiteral("/Data/DB_KardVal.mdb"), databasePassword(), &error),
                 qPrintable(error));
    }
    Run run(const QStringList& args, const QString& stdinText) const
    {
        QProcess p;
        p.start(QStringLiteral(KARDVAL_DB), args);
        p.write(stdinText.toUtf8() + '\n');
        p.closeWriteChannel();
        Run r;
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    Run copy(const QString& from, const QString& to, const QStringList& more = {},
             const QString& pw = {}) const
    {
        return run(QStringList{QStringLiteral("copy"), QStringLiteral("--from"), from, QStringLiteral("--to"),
                               to, QStringLiteral("--password-stdin")}
                       + more,
                   pw.isNull() ? password() : pw);
    }

private slots:
    void initTestCase()
    {
        // The tool and this test read the same settings (the file's password), none of the user's.
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
        settings::setProgramNames(*QCoreApplication::instance());
        QString error;
        m_env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each test starts from a fresh schema: the server's tables with the shipped sets and curve.
    void init()
    {
        const QString error =
            makeSchemaWithTables(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV), Schema);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // File → empty server → folder without a database: the new file holds exactly the first file's sets
    // and curve, values that are hard to keep included (names with quotes, SQL and Cyrillic, the extremes
    // of a double, a NULL).
    void roundTripKeepsEveryValue()
    {
        const QString source = folder(true);
        {
            Database file;
            openFile(file, source);
            QVariantList odd = setRow(QStringLiteral("O'Brien\"; DROP TABLE Tab_Dannye; --"), -1e-300);
            odd[1] = 1.7976931348623157e308;
            odd[2] = 4.9406564584124654e-324;
            odd[3] = 0.1;
            odd[4] = QVariant();
            insertSet(file, odd);
            insertSet(file, setRow(QStringLiteral("Ёлка с «кавычками»"), 1.0 / 3.0));
            file.exec(QStringLiteral("UPDATE Tab_ResUgol SET Betta = ? WHERE n = ?"), {2.0 / 3.0, 500});
            file.exec(QStringLiteral("INSERT INTO Tab_ResUgol (n, Betta) VALUES (?, ?)"), {6500.5, 1e-9});
        }
        {
            Database server;
            openServer(server);
            server.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
            server.exec(QStringLiteral("DELETE FROM Tab_ResUgol"));
        }
        const Run up = copy(source, url());
        QVERIFY2(up.exitCode == 0, qPrintable(up.err));
        const QString back = folder(false);
        const Run down = copy(url(), back);
        QVERIFY2(down.exitCode == 0, qPrintable(down.err));

        Database first, server, second;
        openFile(first, source);
        openServer(server);
        openFile(second, back);
        const Content original = contentOf(first);
        QCOMPARE(original.sets.size(), 6);
        QCOMPARE(original.curve.size(), 13);
        const Content onServer = contentOf(server);
        QCOMPARE(onServer.sets, original.sets);
        QCOMPARE(onServer.curve, original.curve);
        const Content copied = contentOf(second);
        QCOMPARE(copied.sets, original.sets);
        QCOMPARE(copied.curve, original.curve);
    }

    // A name the target holds in another letter case, or a curve that differs, refuses the whole copy:
    // the target stays as it was, the message names the clash. With --replace the target's set of that
    // name gives way to the source's, the curve becomes the source's, the target's other sets stay.
    void clashRefusedThenReplaced_data()
    {
        QTest::addColumn<bool>("toServer");
        QTest::addColumn<bool>("nameClash");
        QTest::newRow("to the server, name in capitals") << true << true;
        QTest::newRow("to the server, curve differs") << true << false;
        QTest::newRow("to the file, name in capitals") << false << true;
        QTest::newRow("to the file, curve differs") << false << false;
    }
    void clashRefusedThenReplaced()
    {
        QFETCH(bool, toServer);
        QFETCH(bool, nameClash);
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        Database& source = toServer ? file : server;
        Database& target = toServer ? server : file;
        // The target keeps the shipped content; the source has a new set and either a shipped name in
        // capitals or a changed curve.
        source.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        insertSet(source, setRow(QStringLiteral("Новый"), 7.5));
        if (nameClash)
            insertSet(source, setRow(Light.toUpper(), 2.25));
        else
            source.exec(QStringLiteral("UPDATE Tab_ResUgol SET Betta = Betta + 1 WHERE n = ?"), {3000});
        const Content before = contentOf(target);
        const Content wanted = contentOf(source);

        const QString from = toServer ? runtime : url();
        const QString to = toServer ? url() : runtime;
        const Run refused = copy(from, to);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(
            refused.err.contains(nameClash ? QStringLiteral("«%1»").arg(Light) : QStringLiteral("Кривая")),
            qPrintable(refused.err));
        QVERIFY(refused.err.contains(QStringLiteral("--replace")));
        QCOMPARE(contentOf(target).sets, before.sets);
        QCOMPARE(contentOf(target).curve, before.curve);

        const Run replaced = copy(from, to, {QStringLiteral("--replace")});
        QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
        const Content after = contentOf(target);
        QCOMPARE(after.curve, wanted.curve);
        // The target's sets: its own but the replaced one, and the source's.
        QVector<QVector<QVariant>> expected = wanted.sets;
        for (const auto& row : before.sets)
            if (!(nameClash && row[0].toString() == Light))
                expected << row;
        std::sort(expected.begin(), expected.end(),
                  [](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                      for (qsizetype i = 0; i < a.size(); ++i)
                          if (a[i].toString() != b[i].toString())
                              return a[i].toString() < b[i].toString();
                      return false;
                  });
        QCOMPARE(after.sets, expected);
    }

    // A failure part-way through the target's writes (a trigger refuses the last set, after a set of a
    // clashing name was removed and the new ones went in) leaves the target exactly as it was.
    void failurePartWayWritesNothing_data()
    {
        QTest::addColumn<bool>("toServer");
        QTest::newRow("to the server") << true;
        QTest::newRow("to the file") << false;
    }
    void failurePartWayWritesNothing()
    {
        QFETCH(bool, toServer);
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        Database& source = toServer ? file : server;
        Database& target = toServer ? server : file;
        source.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        insertSet(source, setRow(QStringLiteral("Новый"), 7.5));
        insertSet(source, setRow(Light, 2.25));
        insertSet(source, setRow(QStringLiteral("Отказ"), 1.0));
        source.exec(QStringLiteral("UPDATE Tab_ResUgol SET Betta = Betta + 1"));
        if (toServer) {
            server.exec(QStringLiteral("CREATE FUNCTION refuse_set() RETURNS trigger LANGUAGE plpgsql AS "
                                       "$$ BEGIN RAISE EXCEPTION 'injected failure'; END $$"));
            server.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Tab_Dannye FOR EACH ROW "
                                       "WHEN (NEW.model = 'Отказ') EXECUTE FUNCTION refuse_set()"));
        } else {
            file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Tab_Dannye WHEN NEW.Model = "
                                     "'Отказ' BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
        }
        const Content before = contentOf(target);

        const Run r = toServer ? copy(runtime, url(), {QStringLiteral("--replace")})
                               : copy(url(), runtime, {QStringLiteral("--replace")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("injected failure")), qPrintable(r.err));
        const Content after = contentOf(target);
        QCOMPARE(after.sets, before.sets);
        QCOMPARE(after.curve, before.curve);
    }

    // A copy into a folder without a database that fails (here the server refuses the password)
    // leaves no new file behind.
    void failedCopyLeavesNoNewFile()
    {
        const QString runtime = folder(false);
        const Run r = copy(url(), runtime, {}, QStringLiteral("not-the-password"));
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!QFileInfo::exists(runtime + QStringLiteral("/Data")));
    }

    // The server's reading role may not be copied into: refused in the role's own words, nothing written.
    void readingRoleRefused()
    {
        const QString runtime = folder(true);
        ServerAddress a = address();
        const QString reader = QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_READER")));
        const QString readerUrl =
            url().replace(QStringLiteral("//%1@").arg(a.user), QStringLiteral("//%1@").arg(reader));
        Database server;
        openServer(server);
        const Content before = contentOf(server);
        const Run r = copy(runtime, readerUrl, {QStringLiteral("--replace")},
                           QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_READER_PASSWORD"))));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(readOnlyRoleMessage()), qPrintable(r.err));
        QCOMPARE(contentOf(server).sets, before.sets);
    }

    // A server URL the tool cannot use is a usage error named in Russian, before any password is asked
    // or anything is opened.
    void badUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("said");
        QTest::newRow("no user") << "postgresql://db.example:5432/kardval?sslrootcert=/ca.pem"
                                 << "не указан пользователь";
        QTest::newRow("password in the URL")
            << "postgresql://ed:secret@db.example/kardval?sslrootcert=/ca.pem"
            << "Пароль в адресе сервера не принимается";
        QTest::newRow("no CA file") << "postgresql://ed@db.example/kardval"
                                    << "sslrootcert";
        QTest::newRow("no database") << "postgresql://ed@db.example/?sslrootcert=/ca.pem"
                                     << "имя базы данных";
        QTest::newRow("port not a number") << "postgresql://ed@db.example:port/kardval?sslrootcert=/ca.pem"
                                           << "не разобран";
        QTest::newRow("port zero") << "postgresql://ed@db.example:0/kardval?sslrootcert=/ca.pem"
                                   << "Порт";
        QTest::newRow("unknown parameter")
            << "postgresql://ed@db.example/kardval?sslrootcert=/ca.pem&sslmode=disable"
            << "Неизвестный параметр «sslmode»";
        QTest::newRow("schema not an identifier")
            << "postgresql://ed@db.example/kardval?sslrootcert=/ca.pem&schema=a%3Bdrop"
            << "Имя схемы «a;drop»";
        QTest::newRow("CA file twice") << "postgresql://ed@db.example/kardval?sslrootcert=/a&sslrootcert=/b"
                                       << "дважды";
    }
    void badUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, said);
        const Run r = copy(folder(true), url);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("secret")));
    }

    // A wrong password of the server or of the file copies nothing, and no password is in the output.
    void wrongPassword_data()
    {
        QTest::addColumn<bool>("serverWrong");
        QTest::addColumn<bool>("toServer");
        QTest::newRow("server's, to the server") << true << true;
        QTest::newRow("server's, to the file") << true << false;
        QTest::newRow("file's, to the server") << false << true;
        QTest::newRow("file's, to the file") << false << false;
    }
    void wrongPassword()
    {
        QFETCH(bool, serverWrong);
        QFETCH(bool, toServer);
        const QString runtime = folder(true);
        {
            Database file;
            openFile(file, runtime);
            file.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
            insertSet(file, setRow(QStringLiteral("Новый"), 1.0));
        }
        Database server;
        openServer(server);
        server.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        insertSet(server, setRow(QStringLiteral("Другой"), 2.0));
        const Content serverBefore = contentOf(server);
        const QString wrongServer =
            QStringLiteral("not-the-password-%1").arg(QDateTime::currentMSecsSinceEpoch());
        const QString filePassword = databasePassword();
        if (!serverWrong)
            QVERIFY(setDatabasePassword(QStringLiteral("not-the-file-password")));
        const Run r = toServer ? copy(runtime, url(), {}, serverWrong ? wrongServer : password())
                               : copy(url(), runtime, {}, serverWrong ? wrongServer : password());
        if (!serverWrong)
            QVERIFY(setDatabasePassword(filePassword));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(serverWrong ? QStringLiteral("сервер") : QStringLiteral("DB_KardVal.mdb")),
                 qPrintable(r.err));
        for (const QString& secret :
             {wrongServer, password(), filePassword, QStringLiteral("not-the-file-password")})
            QVERIFY(!r.err.contains(secret) && !r.out.contains(secret));
        QCOMPARE(contentOf(server).sets, serverBefore.sets);
        Database file;
        openFile(file, runtime);
        QCOMPARE(contentOf(file).sets.size(), 1);
    }

    // --help prints the manual page's text, so the two cannot drift apart.
    void helpIsTheManualPage()
    {
        QFile page(QStringLiteral(KARDVAL_DB_HELP));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const Run r = run({QStringLiteral("--help")}, {});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out.toUtf8(), page.readAll());
    }

    // A runtime folder that is not there, or a folder without a database to copy from, is refused; a
    // copy into a missing folder makes nothing.
    void missingFolder_data()
    {
        QTest::addColumn<bool>("toServer");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("said");
        QTest::newRow("from a missing folder") << true << false << "Папка программы не найдена";
        QTest::newRow("to a missing folder") << false << false << "Папка программы не найдена";
        QTest::newRow("from a folder without a database") << true << true << "нет базы данных";
    }
    void missingFolder()
    {
        QFETCH(bool, toServer);
        QFETCH(bool, folderExists);
        QFETCH(QString, said);
        const QString runtime = folderExists ? folder(false) : m_dir.filePath(QStringLiteral("nowhere"));
        const Run r = toServer ? copy(runtime, url()) : copy(url(), runtime);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(runtime + QStringLiteral("/Data")));
    }
};

QTEST_GUILESS_MAIN(TestPgCopy)
#include "tst_pgcopy.moc"
