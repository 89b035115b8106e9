// kardval-db copy, run as a user runs it, against the tests' own PostgreSQL server: the file's data sets
// and curve to the server and back into a new file value for value, a clash of names (any letter case)
// or of curves refused with nothing written and replaced with --replace, either way; a bad server URL,
// a wrong password and a missing folder refused in their own words; names printed escaped and few,
// names and values that would not arrive as they are refused, no password echoed or taken from the
// environment unless asked, thousands of sets written in batches.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "dataaccess.h"
#include "database.h"
#include "dataset.h"
#include "pg/serveraddress.h"
#include "pgschema.h"
#include "programsettings.h"
#include "support/outcomecheck.h"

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

// The data set columns as both engines read them, the name first.
QString columnList()
{
    return (QStringList{QStringLiteral("Model")} + dataSetColumnsSql()).join(QStringLiteral(", "));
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

// The position of a value column in a set's row (after the name).
qsizetype columnIndex(const char* name)
{
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
        if (kDataSetColumns[i].name == name)
            return qsizetype(i) + 1;
    return -1;
}

// A character a terminal would act on or hide, left in kardval-db's output (its line ends apart).
bool holdsRawControl(const QString& text)
{
    for (const QChar ch : text)
        if ((ch.unicode() < 0x20 && ch != QLatin1Char('\n')) || ch.unicode() == 0x7f
            || (ch.unicode() >= 0x80 && ch.unicode() < 0xa0) || ch.category() == QChar::Other_Format
            || ch.category() == QChar::Separator_Line || ch.isSurrogate())
            return true;
    return false;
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
    void openServer(Database& db) const { QVERIFY_OUTCOME(db.openServer(address(), password())); }
    // A fresh runtime folder; with `seeded` its database file made from the shipped seed.
    QString folder(bool seeded)
    {
        const QString path = m_dir.filePath(QStringLiteral("run%1").arg(++m_folders));
        QDir().mkpath(path);
        if (seeded) {
            const Outcome<void> made = Database::createFromSeed(path + QStringLiteral("/Data/DB_KardVal.mdb"),
                                                                databasePassword(), Database::builtInSeed());
            if (!made)
                qWarning("%s", qPrintable(made.failure().text));
        }
        return path;
    }
    void openFile(Database& db, const QString& folder) const
    {
        QVERIFY_OUTCOME(db.open(folder + QStringLiteral("/Data/DB_KardVal.mdb"), databasePassword()));
    }
    Run run(const QStringList& args, const QString& stdinText,
            const std::optional<QProcessEnvironment>& env = std::nullopt) const
    {
        QProcess p;
        if (env)
            p.setProcessEnvironment(*env);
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
            // The tables are the owner's: the administrator sets the trap.
            Database admin;
            QVERIFY_OUTCOME(
                admin.openServer(testServerAddress(m_env, QStringLiteral("KARDVAL_PG_ADMIN"), Schema),
                                 testServerPassword(m_env, QStringLiteral("KARDVAL_PG_ADMIN"))));
            admin.exec(QStringLiteral("SET ROLE kardval_owner"));
            admin.exec(QStringLiteral("CREATE FUNCTION refuse_set() RETURNS trigger LANGUAGE plpgsql AS "
                                      "$$ BEGIN RAISE EXCEPTION 'injected failure'; END $$"));
            admin.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Tab_Dannye FOR EACH ROW "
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

    // The server's main process stops (a hung server: its port open, the connections taken and not
    // answered): the copy gives up after the connect's limit with a Russian message, once, and writes
    // nothing, while a program already connected goes on.
    void hungServerGivenUp()
    {
        QFile pidFile(QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_DATA")))
                      + QStringLiteral("/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            QSKIP("the server's folder is another user's here");
        const pid_t server = pid_t(pidFile.readLine().trimmed().toLongLong());
        Database connected;
        openServer(connected);
        const int sets = connected.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt();
        if (::kill(server, SIGSTOP) != 0)
            QSKIP("the server's process is another user's here");
        const auto resume = qScopeGuard([server] { ::kill(server, SIGCONT); });
        const QString runtime = folder(true);
        QElapsedTimer took;
        took.start();
        const Run r = copy(runtime, url());
        const qint64 ms = took.elapsed();
        QCOMPARE(connected.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), sets);
        ::kill(server, SIGCONT);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("не ответил за 10 с")), qPrintable(r.err));
        QVERIFY2(ms < 19000, qPrintable(QString::number(ms)));
        QCOMPARE(connected.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), sets);
    }

    // The administrator's step: an engineer's login may not make the tables; the administrator's makes
    // them in a fresh schema (the newest version, the shipped sets), and a second run changes nothing.
    void migrateIsTheAdministrators()
    {
        const QString schema = QStringLiteral("pgcopy_migrate");
        QString error = makeSchema(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV), schema);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        auto urlOf = [&](const QString& role) {
            const ServerAddress a = testServerAddress(m_env, role, schema);
            return QStringLiteral("postgresql://%1@%2:%3/%4?sslrootcert=%5&schema=%6")
                .arg(a.user, a.host)
                .arg(a.port)
                .arg(a.database, QString::fromUtf8(QUrl::toPercentEncoding(a.caFile)), a.schema);
        };
        auto migrate = [&](const QString& role) {
            return run({QStringLiteral("migrate"), QStringLiteral("--to"), urlOf(role),
                        QStringLiteral("--password-stdin")},
                       testServerPassword(m_env, role));
        };
        const Run editor = migrate(QStringLiteral("KARDVAL_PG_EDITOR"));
        QCOMPARE(editor.exitCode, 1);
        QVERIFY2(editor.err.contains(QStringLiteral("администратор базы")), qPrintable(editor.err));
        const QString latest = QString::number(storage::pg::latestSchemaVersion());
        const Run made = migrate(QStringLiteral("KARDVAL_PG_ADMIN"));
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
        QCOMPARE(made.out.trimmed(),
                 QStringLiteral("Таблицы программы в схеме «%1» созданы: версия %2").arg(schema, latest));
        const Run again = migrate(QStringLiteral("KARDVAL_PG_ADMIN"));
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QCOMPARE(again.out.trimmed(),
                 QStringLiteral("Таблицы программы в схеме «%1» уже версии %2: ничего не изменено")
                     .arg(schema, latest));
        DataAccess data;
        data.openServer(testServerAddress(m_env, QStringLiteral("KARDVAL_PG_EDITOR"), schema),
                        testServerPassword(m_env, QStringLiteral("KARDVAL_PG_EDITOR")));
        QCOMPARE(data.names(true).size(), 4);
        // A copy to the server is no way around the step: without the tables it is told the same.
        const QString bare = QStringLiteral("pgcopy_bare");
        error = makeSchema(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV), bare);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString toBare = url();
        toBare.replace(QStringLiteral("schema=") + Schema, QStringLiteral("schema=") + bare);
        const Run copied = copy(folder(true), toBare);
        QCOMPARE(copied.exitCode, 1);
        QVERIFY2(copied.err.contains(QStringLiteral("kardval-db migrate")), qPrintable(copied.err));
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

    // Names from a database reach the terminal written out: a name that would colour the screen,
    // move the cursor, turn the text around or break the line shows as escapes, in the one form every
    // message uses; a plain Cyrillic name and a backslash stay as they are.
    void namesShownEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("escape sequence") << QStringLiteral("Red\x1b[31mAlert") << "«Red\\x1b[31mAlert»";
        QTest::newRow("C1 control (CSI)") << QStringLiteral("A\u009b2JB") << "«A\\u009b2JB»";
        QTest::newRow("DEL, tab and line feed") << QStringLiteral("A\x7f\tB\nC") << "«A\\x7f\\x09B\\x0aC»";
        QTest::newRow("line separator") << QStringLiteral("A\u2028B") << "«A\\u2028B»";
        QTest::newRow("right-to-left override") << QStringLiteral("txt.\u202eexe") << "«txt.\\u202eexe»";
        QTest::newRow("private use beyond the first plane")
            << QString::fromUcs4(U"A\U000F0000B") << "«A\\U000f0000B»";
        QTest::newRow("Cyrillic and a backslash") << QStringLiteral("Вал\\1") << "«Вал\\1»";
    }
    void namesShownEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        insertSet(file, setRow(name, 1.0));
        insertSet(server, setRow(name, 2.0));
        const Run r = copy(runtime, url());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(shown), qPrintable(r.err));
        QVERIFY2(!holdsRawControl(r.err), qPrintable(r.err));
    }

    // Thousands of sets and a long curve go to the server and back value for value (several full
    // statements of rows and a part one); a clash of all of them is told in a short line (20 names and
    // the count of the rest); with --replace each of the server's sets gives way to the file's.
    void manySetsCopiedInBatches()
    {
        constexpr int sets = 1201, points = 1001;
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        file.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        file.exec(QStringLiteral("DELETE FROM Tab_ResUgol"));
        QStringList marks;
        for (std::size_t i = 0; i <= kDataSetColumns.size(); ++i)
            marks << QStringLiteral("?");
        std::vector<QVariantList> rows;
        for (int i = 0; i < sets; ++i)
            rows.push_back(setRow(QStringLiteral("Набор %1").arg(i, 4, 10, QLatin1Char('0')), i / 7.0));
        file.execEach(QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES (%2)")
                          .arg(columnList(), marks.join(QLatin1Char(','))),
                      rows);
        std::vector<QVariantList> curve;
        for (int i = 0; i < points; ++i)
            curve.push_back({i * 7.5, 12.0 - i / 97.0});
        file.execEach(QStringLiteral("INSERT INTO Tab_ResUgol (n, Betta) VALUES (?, ?)"), curve);
        server.exec(QStringLiteral("DELETE FROM Tab_Dannye"));
        server.exec(QStringLiteral("DELETE FROM Tab_ResUgol"));

        const Run up = copy(runtime, url());
        QVERIFY2(up.exitCode == 0, qPrintable(up.err));
        QVERIFY2(up.out.contains(QStringLiteral("Скопировано наборов: %1 (заменено: 0)").arg(sets)),
                 qPrintable(up.out));
        QCOMPARE(contentOf(server).sets, contentOf(file).sets);
        QCOMPARE(contentOf(server).curve, contentOf(file).curve);

        const Run clash = copy(runtime, url());
        QCOMPARE(clash.exitCode, 1);
        QCOMPARE(clash.err.count(QStringLiteral("«")), 20);
        QVERIFY2(clash.err.contains(QStringLiteral("«Набор 0000»")), qPrintable(clash.err));
        QVERIFY2(clash.err.contains(QStringLiteral("… и ещё %1").arg(sets - 20)), qPrintable(clash.err));
        QVERIFY(clash.err.size() < 2000);

        file.exec(QStringLiteral("UPDATE Tab_Dannye SET Betta1 = Betta1 + 1"));
        file.exec(QStringLiteral("UPDATE Tab_ResUgol SET Betta = Betta + 1"));
        const Run replaced = copy(runtime, url(), {QStringLiteral("--replace")});
        QVERIFY2(replaced.exitCode == 0, qPrintable(replaced.err));
        QVERIFY2(replaced.out.contains(QStringLiteral("Скопировано наборов: %1 (заменено: %1)").arg(sets)),
                 qPrintable(replaced.out));
        const Content wanted = contentOf(file);
        QCOMPARE(contentOf(server).sets, wanted.sets);
        QCOMPARE(contentOf(server).curve, wanted.curve);

        const QString back = folder(false);
        const Run down = copy(url(), back);
        QVERIFY2(down.exitCode == 0, qPrintable(down.err));
        Database second;
        openFile(second, back);
        QCOMPARE(contentOf(second).sets, wanted.sets);
        QCOMPARE(contentOf(second).curve, wanted.curve);
    }

    // A name the file holds but the server cannot (a NUL, bytes that are no UTF-8, stored as text or
    // as a blob) refuses the whole copy, --replace or not: the server gets none of the file's sets, and
    // the message names the set with its bytes written out.
    void unstorableNameRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("asBlob");
        QTest::addColumn<QString>("shown");
        QTest::newRow("NUL inside") << QByteArray("Кардан") + '\0' + " 2" << false << "«Кардан\\x00 2»";
        QTest::newRow("a byte that is no UTF-8") << QByteArray("Bad\xffName") << false << "«Bad\\xffName»";
        QTest::newRow("overlong slash") << QByteArray("A\xc0\xafZ") << false << "«A\\xc0\\xafZ»";
        QTest::newRow("encoded surrogate") << QByteArray("A\xed\xa0\x80Z") << false << "«A\\xed\\xa0\\x80Z»";
        QTest::newRow("sequence cut at the end") << QByteArray("Вал\xd0") << false << "«Вал\\xd0»";
        QTest::newRow("NUL in a blob") << QByteArray("Blob") + '\0' + "Name" << true << "«Blob\\x00Name»";
    }
    void unstorableNameRefused()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, asBlob);
        QFETCH(QString, shown);
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        insertSet(file, setRow(QStringLiteral("Новый"), 1.0));
        QVariantList row = setRow({}, 2.0);
        row[0] = name;
        QStringList marks{asBlob ? QStringLiteral("?") : QStringLiteral("CAST(? AS TEXT)")};
        for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
            marks << QStringLiteral("?");
        file.exec(QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES (%2)")
                      .arg(columnList(), marks.join(QLatin1Char(','))),
                  row);
        const Content before = contentOf(server);

        const Run r = copy(runtime, url(), {QStringLiteral("--replace")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(shown), qPrintable(r.err));
        QVERIFY2(!holdsRawControl(r.err), qPrintable(r.err));
        QCOMPARE(contentOf(server).sets, before.sets);
    }

    // An infinite or undefined value in a set or in the curve, either way, refuses the whole copy
    // (it came back as 0 before): the target stays as it was, the message names the set and the column.
    // The file keeps no NaN (its engine stores NULL for one), but a text the server reads as one.
    void nonFiniteRefused_data()
    {
        QTest::addColumn<bool>("toServer");
        QTest::addColumn<QString>("column"); // a set's column, or the curve's n or Betta
        QTest::addColumn<QVariant>("value");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("to the server, Infinity in a set") << true << "W" << QVariant(inf);
        QTest::newRow("to the server, -Infinity in the curve") << true << "Betta" << QVariant(-inf);
        QTest::newRow("to the server, the file's text NaN")
            << true << "Lsвар1" << QVariant(QStringLiteral("NaN"));
        QTest::newRow("to the server, the file's text -inf")
            << true << "n" << QVariant(QStringLiteral(" -inf"));
        QTest::newRow("to the file, NaN in a set") << false << "n_eng" << QVariant(nan);
        QTest::newRow("to the file, -Infinity in a set") << false << "Betta2" << QVariant(-inf);
        QTest::newRow("to the file, NaN in the curve") << false << "n" << QVariant(nan);
    }
    void nonFiniteRefused()
    {
        QFETCH(bool, toServer);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        const QString runtime = folder(true);
        Database file, server;
        openFile(file, runtime);
        openServer(server);
        Database& source = toServer ? file : server;
        Database& target = toServer ? server : file;
        insertSet(source, setRow(QStringLiteral("Новый"), 1.0));
        const bool inCurve = column == QLatin1String("n") || column == QLatin1String("Betta");
        if (inCurve) {
            source.exec(QStringLiteral("UPDATE Tab_ResUgol SET %1 = ? WHERE n = ?").arg(column),
                        {value, 3000});
        } else {
            QVariantList row = setRow(QStringLiteral("Бесконечный"), 2.0);
            row[columnIndex(column.toUtf8().constData())] = value;
            insertSet(source, row);
        }
        const Content before = contentOf(target);

        const Run r = toServer ? copy(runtime, url(), {QStringLiteral("--replace")})
                               : copy(url(), runtime, {QStringLiteral("--replace")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(inCurve ? QStringLiteral("Кривая допустимого угла")
                                        : QStringLiteral("«Бесконечный»")),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("(%1)").arg(column)), qPrintable(r.err));
        const Content after = contentOf(target);
        QCOMPARE(after.sets, before.sets);
        QCOMPARE(after.curve, before.curve);
    }

    // A server URL that carries a password, however mistyped (one QUrl cannot read, one whose password
    // holds a character that ends the address's part, one taken for a folder or a stray argument), is
    // refused without its password in any message.
    void passwordNeverEchoed_data()
    {
        QTest::addColumn<QStringList>("args"); // after "copy"; FOLDER is the runtime folder
        QTest::addColumn<int>("exitCode");
        const QString tail = QStringLiteral("/kardval?sslrootcert=/ca.pem");
        const auto to = [](const QString& url) {
            return QStringList{QStringLiteral("--from"), QStringLiteral("FOLDER"), QStringLiteral("--to"),
                               url};
        };
        QTest::newRow("port out of range") << to("postgresql://ed:Sekr3t-pw@db.example:99999" + tail) << 2;
        QTest::newRow("port not a number") << to("postgresql://ed:Sekr3t-pw@db.example:port" + tail) << 2;
        QTest::newRow("blank in the password") << to("postgresql://ed:Sekr3t pw@db.example" + tail) << 2;
        QTest::newRow("bad percent escape") << to("postgresql://ed:Sekr3t%zz@db.example" + tail) << 2;
        QTest::newRow("slash in the password") << to("postgresql://ed:Sekr3t/pw@db.example" + tail) << 2;
        QTest::newRow("question mark in the password")
            << to("postgresql://ed:Sekr3t?pw@db.example" + tail) << 2;
        QTest::newRow("hash in the password") << to("postgresql://ed:Sekr3t#pw@db.example" + tail) << 2;
        QTest::newRow("at sign in the password") << to("postgresql://ed:Sekr@3t@db.example" + tail) << 2;
        QTest::newRow("bracket left open") << to("postgresql://ed:Sekr3t@[::1" + tail) << 2;
        QTest::newRow("well-formed") << to("postgresql://ed:Sekr3t@db.example" + tail) << 2;
        QTest::newRow("one slash: taken for a folder")
            << QStringList{QStringLiteral("--from"), "postgres:/ed:Sekr3t@db.example" + tail,
                           QStringLiteral("--to"), "postgresql://ed@db.example" + tail}
            << 1;
        QTest::newRow("no --to: a stray argument")
            << QStringList{QStringLiteral("--from"), QStringLiteral("FOLDER"),
                           "postgresql://ed:Sekr3t@db.example" + tail}
            << 2;
    }
    void passwordNeverEchoed()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        args.replaceInStrings(QStringLiteral("FOLDER"), folder(true));
        const Run r = run(QStringList{QStringLiteral("copy"), QStringLiteral("--password-stdin")} + args, {});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.err.isEmpty());
        QVERIFY2(!r.err.contains(QStringLiteral("Sekr")) && !r.out.contains(QStringLiteral("Sekr")),
                 qPrintable(r.err));
    }

    // The server's password comes from PGPASSWORD, a password file named by PGPASSFILE or ~/.pgpass
    // only with --password-from-env; without it an empty password line is a wrong password whatever
    // the environment holds. Both ways of giving the password at once is a usage error.
    void passwordFromEnvironment_data()
    {
        QTest::addColumn<QString>("source"); // where the environment holds the password, if anywhere
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        const QStringList fromEnv{QStringLiteral("--password-from-env")};
        const QStringList fromStdin{QStringLiteral("--password-stdin")};
        QTest::newRow("PGPASSWORD, asked for") << "PGPASSWORD" << fromEnv << 0;
        QTest::newRow("PGPASSFILE, asked for") << "PGPASSFILE" << fromEnv << 0;
        QTest::newRow("~/.pgpass, asked for") << "HOME" << fromEnv << 0;
        QTest::newRow("nothing there, asked for") << "" << fromEnv << 1;
        QTest::newRow("PGPASSWORD, empty line") << "PGPASSWORD" << fromStdin << 1;
        QTest::newRow("PGPASSFILE, empty line") << "PGPASSFILE" << fromStdin << 1;
        QTest::newRow("~/.pgpass, empty line") << "HOME" << fromStdin << 1;
        QTest::newRow("with --password-stdin too") << "PGPASSWORD" << fromEnv + fromStdin << 2;
    }
    void passwordFromEnvironment()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        const QString runtime = folder(true);
        {
            Database file;
            openFile(file, runtime);
            insertSet(file, setRow(QStringLiteral("Из окружения"), 1.0));
        }
        const QString home = m_dir.filePath(QStringLiteral("home%1").arg(++m_folders));
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("PGPASSWORD"));
        env.remove(QStringLiteral("PGPASSFILE"));
        env.insert(QStringLiteral("HOME"), home);
        // A password file line: host:port:database:user:password (":" and "\" escaped).
        const ServerAddress a = address();
        QStringList fields{a.host, QString::number(a.port), a.database, a.user, password()};
        for (QString& f : fields)
            f.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                .replace(QLatin1Char(':'), QStringLiteral("\\:"));
        const QString passFile = source == QLatin1String("HOME") ? home + QStringLiteral("/.pgpass")
                                                                 : home + QStringLiteral("/passwords");
        if (source == QLatin1String("PGPASSWORD")) {
            env.insert(source, password());
        } else if (!source.isEmpty()) {
            QFile f(passFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fields.join(QLatin1Char(':')).toUtf8() + '\n');
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            if (source == QLatin1String("PGPASSFILE"))
                env.insert(source, passFile);
        }

        const Run r = run(QStringList{QStringLiteral("copy"), QStringLiteral("--from"), runtime,
                                      QStringLiteral("--to"), url(), QStringLiteral("--replace")}
                              + options,
                          QString(), env);
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
        if (exitCode == 1)
            QVERIFY2(r.err.contains(QStringLiteral("не принял")), qPrintable(r.err));
        Database server;
        openServer(server);
        QCOMPARE(server
                     .scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE Model = ?"),
                             {QStringLiteral("Из окружения")})
                     .toInt(),
                 exitCode == 0 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestPgCopy)
#include "tst_pgcopy.moc"
