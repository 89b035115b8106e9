// The program's data on a team database server, against the tests' own PostgreSQL server: the tables
// made by the program's numbered steps, the same names, values and curve as the shipped file, record
// sets that write back, two programs' velocity runs apart, a changed or deleted set found on save, the
// reading role refused in its own words, and a server that restarts under the program.
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/types.h>

#include "dataaccess.h"
#include "database.h"
#include "pg/serveraddress.h"
#include "pgschema.h"
#include "recordset.h"
#include "support/outcomecheck.h"

namespace {

const QString Light = QStringLiteral("Грузовик лёгкий");

std::vector<double> loadValues(DataAccess& data, const QString& name)
{
    std::vector<double> values(kDataSetColumns.size());
    data.load(name, [&](std::size_t column, double value) { values[column] = value; });
    return values;
}

DataSetValues valuesOf(const std::vector<double>& v)
{
    DataSetValues d;
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
        d.*kDataSetColumns[i].value = v[i];
    return d;
}

} // namespace

class TestPgStorage : public QObject {
    Q_OBJECT

    QHash<QString, QByteArray> m_env;
    QTemporaryDir m_dir;
    QString m_schema;

    ServerAddress address(const QString& role) const { return testServerAddress(m_env, role, m_schema); }
    QString password(const QString& role) const
    {
        return QString::fromUtf8(m_env.value(role + QStringLiteral("_PASSWORD")));
    }
    void openEditor(DataAccess& data) const
    {
        data.openServer(address(QStringLiteral("KARDVAL_PG_EDITOR")),
                        password(QStringLiteral("KARDVAL_PG_EDITOR")));
    }
    // A fresh schema, with the program's tables as the administrator makes them, or without.
    void freshSchema(const QString& name, bool withTables = true)
    {
        m_schema = name;
        const QString script = QStringLiteral(KARDVAL_PG_SERVER), env = QStringLiteral(KARDVAL_PG_ENV);
        const QString error =
            withTables ? makeSchemaWithTables(script, env, name) : makeSchema(script, env, name);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // The administrator's step (kardval-db migrate's).
    Outcome<Database::Migrated> migrate(const QString& role) const
    {
        return Database::migrateServer(address(role), password(role));
    }

private slots:
    void initTestCase()
    {
        // Numbers in messages follow the window's language, Russian by default.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QString error;
        m_env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_dir.isValid());
    }

    void init() { freshSchema(QStringLiteral("pgstorage")); }

    // The administrator's step made the tables (the newest version) with the shipped file's rows; the
    // server's names, values and curve are the file's, and taking the step again changes nothing.
    void sameDataAsTheFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("kardval.db"));
        QVERIFY_OUTCOME(Database::createFromSeed(file, QStringLiteral("pw"), Database::builtInSeed()));
        DataAccess local;
        local.open(file, QStringLiteral("pw"));
        DataAccess server;
        openEditor(server);
        QVERIFY(server.connection().isServer());
        QVERIFY(!server.connection().isReadOnly());
        QCOMPARE(server.connection().schemaVersion(), storage::pg::latestSchemaVersion());

        QCOMPARE(server.names(true), local.names(true));
        QCOMPARE(server.dataSets().fieldNames(), local.dataSets().fieldNames());
        QCOMPARE(server.velocityTable().fieldNames(), local.velocityTable().fieldNames());
        for (const QString& name : local.names(false))
            QCOMPARE(loadValues(server, name), loadValues(local, name));
        const auto fileCurve = local.readCurve();
        const auto serverCurve = server.readCurve();
        QCOMPARE(serverCurve.size(), fileCurve.size());
        for (std::size_t i = 0; i < fileCurve.size(); ++i) {
            QCOMPARE(serverCurve[i].X, fileCurve[i].X);
            QCOMPARE(serverCurve[i].Y, fileCurve[i].Y);
        }

        const Outcome<Database::Migrated> again = migrate(QStringLiteral("KARDVAL_PG_ADMIN"));
        QVERIFY_OUTCOME(again);
        QCOMPARE(again.value().before, storage::pg::latestSchemaVersion());
        QCOMPARE(again.value().after, again.value().before);
        DataAccess second;
        openEditor(second);
        QCOMPARE(second.connection().scalar(QStringLiteral("SELECT count(*) FROM schema_version")).toInt(),
                 storage::pg::latestSchemaVersion());
        QCOMPARE(second.names(true), local.names(false));
    }

    // Rows written through a record set: a new row gets the server's ID, texts are bound (a quote and a
    // statement in a name are a name), an edit and a delete reach the table.
    void recordSetWrites()
    {
        DataAccess data;
        openEditor(data);
        RecordSet& rs = data.dataSets();
        QVERIFY(rs.isWritable());
        QVERIFY(!rs.isReadOnly());
        const QString odd = QStringLiteral("O'Brien\"; DROP TABLE tab_dannye; --");
        rs.Append();
        rs.setAsString(QStringLiteral("Model"), odd);
        rs.setAsString(QStringLiteral("n_eng"), QStringLiteral("3000"));
        rs.Post();
        const int id = rs.asInteger(QStringLiteral("ID"));
        QVERIFY(id > 4);
        QCOMPARE(data.connection()
                     .scalar(QStringLiteral("SELECT n_eng FROM Tab_Dannye WHERE ID = ?"), {id})
                     .toDouble(),
                 3000.0);
        rs.Edit();
        rs.setAsFloat(QStringLiteral("Lsвар1"), 1234.5);
        rs.Post();
        QCOMPARE(data.connection()
                     .scalar(QStringLiteral("SELECT \"Lsвар1\" FROM Tab_Dannye WHERE ID = ?"), {id})
                     .toDouble(),
                 1234.5);
        QVERIFY(data.names(true).contains(odd));
        QVERIFY(rs.Locate(QStringLiteral("ID"), QString::number(id), 0));
        rs.Delete();
        QVERIFY(!data.names(true).contains(odd));
        QCOMPARE(data.names(false).size(), 4);
    }

    // Each program's run writes a table of its own connection: two runs at once never mix.
    void velocityRunsApart()
    {
        DataAccess first, second;
        openEditor(first);
        openEditor(second);
        std::vector<VelocityRow> a, b;
        for (int i = 0; i <= 10; ++i) {
            a.push_back({i * 1.0, i * 1.0, 1.0 + i, -1.0 * i}); // Alfa, Alfa2, W, E
            b.push_back({i * 2.0, i * 2.0, 5.0, 2.0});
        }
        b.resize(4);
        const VelocityExtremes xa = first.replaceVelocityRows(a);
        const VelocityExtremes xb = second.replaceVelocityRows(b);
        QCOMPARE(first.velocityTable().RecordCount(), 11);
        QCOMPARE(second.velocityTable().RecordCount(), 4);
        QCOMPARE(xa.Wmax, 11.0);
        QCOMPARE(xa.Emin, -10.0);
        QCOMPARE(xb.Wmax, 5.0);
        QCOMPARE(xb.Emin, 2.0);
        first.replaceVelocityRows(a); // once more: the table is replaced, not added to
        second.velocityTable().open();
        QCOMPARE(second.velocityTable().RecordCount(), 4);
        first.velocityTable().open();
        QCOMPARE(first.velocityTable().RecordCount(), 11);
    }

    // A set changed or deleted by another program after it was loaded is found before the save and by
    // the save itself; nothing of either side is written over.
    void changedOrDeletedSinceLoad()
    {
        DataAccess mine, theirs;
        openEditor(mine);
        openEditor(theirs);
        std::vector<double> typed = loadValues(mine, Light);
        QCOMPARE(mine.sinceLoad(Light), DataAccess::SinceLoad::Unchanged);
        QCOMPARE(mine.sinceLoad(QStringLiteral("Внедорожник")), DataAccess::SinceLoad::Unchanged);

        std::vector<double> their = loadValues(theirs, Light);
        their[0] = 4100;
        QVERIFY(theirs.locate(Light));
        theirs.save(Light, valuesOf(their), true);

        QCOMPARE(mine.sinceLoad(Light.toUpper()), DataAccess::SinceLoad::Changed);
        typed[0] = 3700;
        QVERIFY(mine.locate(Light));
        try {
            mine.save(Light, valuesOf(typed), true);
            QFAIL("a save over another program's change went through");
        } catch (const DataSetConflict& e) {
            QCOMPARE(e.what, DataAccess::SinceLoad::Changed);
        }
        QCOMPARE(loadValues(theirs, Light)[0], 4100.0);

        // Saved under a new name instead: both sets are there.
        mine.save(QStringLiteral("Грузовик лёгкий 2"), valuesOf(typed), false);
        QCOMPARE(loadValues(theirs, QStringLiteral("Грузовик лёгкий 2"))[0], 3700.0);

        // Their own next save is no conflict (the version they saved is the one they hold).
        their[1] = 0.05;
        QVERIFY(theirs.locate(Light));
        theirs.save(Light, valuesOf(their), true);
        QCOMPARE(theirs.sinceLoad(Light), DataAccess::SinceLoad::Unchanged);

        // Reloaded, the save goes through; then the other program deletes the set.
        loadValues(mine, Light);
        QVERIFY(mine.locate(Light));
        mine.save(Light, valuesOf(typed), true);
        QCOMPARE(loadValues(theirs, Light)[0], 3700.0);
        RecordSet& rs = theirs.dataSets();
        QVERIFY(theirs.locate(Light));
        rs.Delete();
        QCOMPARE(mine.sinceLoad(Light), DataAccess::SinceLoad::Deleted);
    }

    // The reading role loads, calculates and runs the velocity table, and is refused every write in its
    // own words before anything changes.
    void readerReadsOnly()
    {
        DataAccess editor;
        openEditor(editor);
        DataAccess reader;
        reader.openServer(address(QStringLiteral("KARDVAL_PG_READER")),
                          password(QStringLiteral("KARDVAL_PG_READER")));
        QVERIFY(reader.connection().isReadOnly());
        QCOMPARE(reader.names(true), editor.names(true));
        QCOMPARE(loadValues(reader, Light), loadValues(editor, Light));
        QVERIFY(!reader.readCurve().empty());
        reader.replaceVelocityRows({{0, 1, 0, 2}, {1, 3, 1, 4}});
        QCOMPARE(reader.velocityTable().RecordCount(), 2);
        QVERIFY(reader.dataSets().isReadOnly());
        QVERIFY(!reader.velocityTable().isReadOnly());
        try {
            reader.save(QStringLiteral("Новый"), valuesOf(loadValues(reader, Light)), false);
            QFAIL("the reader saved");
        } catch (const StorageError& e) {
            QVERIFY(e.isReadOnly());
            QCOMPARE(QString::fromUtf8(e.what()), readOnlyRoleMessage());
        }
        try {
            reader.dataSets().Edit();
            QFAIL("the reader edited a row");
        } catch (const StorageError& e) {
            QVERIFY(e.isReadOnly());
        }
        QCOMPARE(reader.names(true), editor.names(true));
    }

    // The tables are the administrator's: a program meeting none, or older ones, says so and connects
    // not; no engineer's login can make them; the administrator's step makes them as the schema's
    // owner, whose tables no editor can drop, empty or open up to the readers.
    void tablesAreTheAdministrators()
    {
        freshSchema(QStringLiteral("pgstorage"), false);
        auto refused = [this](const QString& role, const QString& words) {
            DataAccess data;
            try {
                data.openServer(address(role), password(role));
                QFAIL(qPrintable(role + QStringLiteral(" connected to a schema without the newest tables")));
            } catch (const ServerRefused& e) {
                QVERIFY2(QString::fromUtf8(e.what()).contains(words), e.what());
                QCOMPARE(e.failure().text, QString::fromUtf8(e.what()));
                QCOMPARE(e.failure().kind, Failure::Kind::Other);
            }
            QVERIFY(!data.connection().isOpen());
        };
        for (const char* role : {"KARDVAL_PG_READER", "KARDVAL_PG_ENGINEER"})
            refused(QLatin1String(role), QStringLiteral("ещё нет таблиц программы: их создаёт администратор "
                                                        "базы командой kardval-db migrate"));
        for (const char* role : {"KARDVAL_PG_EDITOR", "KARDVAL_PG_ENGINEER"})
            QVERIFY(failureText(migrate(QLatin1String(role))).contains(QStringLiteral("администратор базы")));

        const Outcome<Database::Migrated> made = migrate(QStringLiteral("KARDVAL_PG_ADMIN"));
        QVERIFY_OUTCOME(made);
        QCOMPARE(made.value().before, 0);
        QCOMPARE(made.value().after, storage::pg::latestSchemaVersion());

        DataAccess editor;
        openEditor(editor);
        QCOMPARE(editor.connection()
                     .scalar(QStringLiteral("SELECT tableowner::text FROM pg_tables WHERE tablename = "
                                            "'tab_dannye' AND schemaname = current_schema()"))
                     .toString(),
                 QStringLiteral("kardval_owner"));
        for (const QString& sql :
             {QStringLiteral("DROP TABLE Tab_Dannye"), QStringLiteral("TRUNCATE Tab_Dannye"),
              QStringLiteral("CREATE TABLE joint (id int)"),
              QStringLiteral("INSERT INTO schema_version VALUES (99)"),
              QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema)}) {
            try {
                editor.connection().exec(sql);
                QFAIL(qPrintable(QStringLiteral("an editor could: ") + sql));
            } catch (const StorageError&) {
            }
        }
        // A GRANT without the grant option changes nothing: the reader still only reads.
        editor.connection().exec(QStringLiteral("GRANT INSERT ON Tab_Dannye TO kardval_reader"));
        DataAccess reader;
        reader.openServer(address(QStringLiteral("KARDVAL_PG_READER")),
                          password(QStringLiteral("KARDVAL_PG_READER")));
        QVERIFY(reader.connection().isReadOnly());
        QVERIFY_THROWS_EXCEPTION(StorageError, reader.connection().exec(QStringLiteral(
                                                   "INSERT INTO Tab_Dannye (Model) VALUES ('Новый')")));

        // Tables a step behind this program: the program says which versions, and connects not.
        DataAccess engineer;
        engineer.openServer(address(QStringLiteral("KARDVAL_PG_ENGINEER")),
                            password(QStringLiteral("KARDVAL_PG_ENGINEER")));
        QVERIFY(!engineer.connection().isReadOnly());
        stepBack(false);
        refused(QStringLiteral("KARDVAL_PG_EDITOR"),
                QStringLiteral("версии %1, а этой программе нужна версия %2")
                    .arg(storage::pg::latestSchemaVersion() - 1)
                    .arg(storage::pg::latestSchemaVersion()));
    }

    // The tables one step behind this program, as the administrator's login sees them: the newest
    // step's record gone (and, with `undo`, what it made).
    void stepBack(bool undo) const
    {
        Database admin;
        QVERIFY_OUTCOME(admin.openServer(address(QStringLiteral("KARDVAL_PG_ADMIN")),
                                         password(QStringLiteral("KARDVAL_PG_ADMIN"))));
        admin.exec(QStringLiteral("SET ROLE kardval_owner"));
        admin.exec(QStringLiteral("DELETE FROM schema_version WHERE version = ?"),
                   {storage::pg::latestSchemaVersion()});
        if (undo)
            admin.exec(QStringLiteral("DROP INDEX IF EXISTS tab_dannye_name"));
    }

    // A connection of `role` that has begun a transaction holding `lock` (a LOCK TABLE statement).
    void holdLock(Database& holder, const QString& role, const QString& lock,
                  const std::optional<ServerAddress>& at = std::nullopt) const
    {
        QVERIFY_OUTCOME(holder.openServer(at ? *at : address(role), password(role)));
        holder.exec(QStringLiteral("BEGIN"));
        holder.exec(lock);
    }

    // A reader holding every lock it can take on the version table keeps no administrator from the
    // steps, and no editor from connecting.
    void readerHoldsNoMigrationLock()
    {
        Database reader;
        holdLock(reader, QStringLiteral("KARDVAL_PG_READER"),
                 QStringLiteral("LOCK TABLE schema_version IN ACCESS SHARE MODE"));
        reader.exec(QStringLiteral("SELECT pg_advisory_lock(1264677476)"));
        QVERIFY_THROWS_EXCEPTION(StorageError, reader.exec(QStringLiteral(
                                                   "LOCK TABLE schema_version IN SHARE ROW EXCLUSIVE MODE")));
        reader.rollback();
        reader.exec(QStringLiteral("BEGIN"));
        reader.exec(QStringLiteral("LOCK TABLE schema_version IN ACCESS SHARE MODE"));
        // The version table one step behind: the administrator's step runs while the reader holds on.
        stepBack(true);
        QVERIFY_OUTCOME(migrate(QStringLiteral("KARDVAL_PG_ADMIN")));
        DataAccess editor;
        openEditor(editor);
        reader.rollback();
    }

    // Nothing waits forever. A program stops inside its transaction holding the tables' lock (as a
    // suspended copy would): another editor's save gives up after its lock limit, says so in Russian
    // and changes nothing, while its loads go on; the stopped session loses its transaction, and its
    // lock, after the idle limit, and the save then goes through.
    void lockHolderHoldsNobodyUp()
    {
        ServerAddress quick = address(QStringLiteral("KARDVAL_PG_EDITOR"));
        quick.lockMs = 500;
        quick.statementMs = 1000; // the idle limit is twice that
        Database holder;
        holdLock(holder, QStringLiteral("KARDVAL_PG_EDITOR"),
                 QStringLiteral("LOCK TABLE Tab_Dannye, Tab_ResUgol IN SHARE ROW EXCLUSIVE MODE"), quick);

        DataAccess editor;
        editor.openServer(quick, password(QStringLiteral("KARDVAL_PG_EDITOR")));
        std::vector<double> v = loadValues(editor, Light);
        const double stored = v[0];
        v[0] = 4321;
        QVERIFY(editor.locate(Light));
        try {
            editor.save(Light, valuesOf(v), true);
            QFAIL("a save went through a lock another program holds");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(
                         QStringLiteral("Данные заняты другой программой дольше")),
                     e.what());
        }
        QCOMPARE(loadValues(editor, Light)[0], stored);

        // The holder's session ends at the idle limit (nothing is sent on it meanwhile, which would
        // start the limit anew); then the save is taken.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     try {
                                         editor.locate(Light);
                                         editor.save(Light, valuesOf(v), true);
                                         return true;
                                     } catch (const StorageError&) {
                                         return false;
                                     }
                                 }()),
                                 10000);
        QCOMPARE(loadValues(editor, Light)[0], 4321.0);
    }

    // The server's process for a connection stops answering (SIGSTOP): a statement gives up after the
    // statement limit and a connect's time more, with a Russian message, while another program's
    // connection goes on; the next statement connects anew.
    void stoppedServerProcessGivenUp()
    {
        ServerAddress quick = address(QStringLiteral("KARDVAL_PG_EDITOR"));
        quick.statementMs = 300;
        quick.connectSeconds = 1;
        Database stuck, other;
        QVERIFY_OUTCOME(stuck.openServer(quick, password(QStringLiteral("KARDVAL_PG_EDITOR"))));
        QVERIFY_OUTCOME(other.openServer(quick, password(QStringLiteral("KARDVAL_PG_EDITOR"))));
        const qint64 backend = stuck.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        if (::kill(pid_t(backend), SIGSTOP) != 0)
            QSKIP("the server's process belongs to another user here");
        const auto resume = qScopeGuard([backend] { ::kill(pid_t(backend), SIGCONT); });
        QElapsedTimer waited;
        waited.start();
        try {
            stuck.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye"));
            QFAIL("a statement to a stopped server process was answered");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("не ответил за 1,3 с")), e.what());
        }
        QVERIFY(waited.elapsed() >= 1300);
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), 4);
        ::kill(pid_t(backend), SIGCONT);
        QCOMPARE(stuck.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), 4);
    }

    // The server's process is killed in the middle of a save (here while the save waits for a lock):
    // the set is the one stored before, whole, once the server is back.
    void killedMidSaveLeavesTheOldSet()
    {
        Database holder;
        holdLock(holder, QStringLiteral("KARDVAL_PG_EDITOR"),
                 QStringLiteral("LOCK TABLE Tab_Dannye IN SHARE ROW EXCLUSIVE MODE"));
        DataAccess editor;
        openEditor(editor);
        const std::vector<double> before = loadValues(editor, Light);
        std::vector<double> v = before;
        for (double& x : v)
            x += 1;
        const qint64 backend =
            editor.connection().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        bool killed = false;
        PgConnection::setWaitHook([&](qint64 waited) {
            if (waited >= 200 && !killed)
                killed = ::kill(pid_t(backend), SIGKILL) == 0;
            return true;
        });
        const auto unhook = qScopeGuard([] { PgConnection::setWaitHook({}); });
        QVERIFY(editor.locate(Light));
        QVERIFY_THROWS_EXCEPTION(StorageError, editor.save(Light, valuesOf(v), true));
        if (!killed)
            QSKIP("the server's process belongs to another user here");
        // The server restarts its processes after one is killed: every program's next statement
        // connects anew (the first may still meet the restart).
        DataAccess after;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                try {
                    openEditor(after);
                    return true;
                } catch (const StorageError&) {
                    return false;
                }
            }(),
            20000);
        QCOMPARE(loadValues(after, Light), before);
    }

    // The server restarts under the program: the next action is told the connection was lost, the
    // one after connects again (with a new velocity table) and reads what was saved.
    void serverRestarts()
    {
        DataAccess data;
        openEditor(data);
        std::vector<double> v = loadValues(data, Light);
        v[0] = 3333;
        QVERIFY(data.locate(Light));
        data.save(Light, valuesOf(v), true);

        const QString restartError =
            restartServer(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV));
        QVERIFY2(restartError.isEmpty(), qPrintable(restartError));
        try {
            loadValues(data, Light);
            QFAIL("a load over a lost connection went through");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("потеряно")), e.what());
        }
        QCOMPARE(loadValues(data, Light)[0], 3333.0);
        data.replaceVelocityRows({{0, 1, 0, 2}});
        QCOMPARE(data.velocityTable().RecordCount(), 1);
        QCOMPARE(data.sinceLoad(Light), DataAccess::SinceLoad::Unchanged);
    }
};

QTEST_GUILESS_MAIN(TestPgStorage)
#include "tst_pgstorage.moc"
