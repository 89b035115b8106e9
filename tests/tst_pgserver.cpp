// The PostgreSQL server the team database's tests start (tests/pg/pgserver.sh), as a client sees it:
// who gets in and how (TLS checked against the test CA and the server's name, SCRAM passwords),
// what the editor and the reader may do, and a server that goes away under an open connection.
//
// The expected messages are libpq 15's and the server's own texts; the permission failures are
// checked by their SQLSTATE (42501, insufficient_privilege), which does not depend on the wording.

#include <libpq-fe.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include "pg/serverenv.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

const char* const InsufficientPrivilege = "42501";

Result exec(PGconn* conn, const char* sql)
{
    return Result(PQexec(conn, sql), &PQclear);
}

QString errorOf(PGconn* conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

} // namespace

class TestPgServer : public QObject {
    Q_OBJECT

private:
    QHash<QString, QByteArray> m_env; // server.env
    QTemporaryDir m_dir;
    QByteArray
        m_foreignCa; // a CA of the test CA's name and another key: it did not sign the server's certificate
    QByteArray m_emptyCa; // a CA file without a certificate

    // Connects as the role ("editor" or "reader") with its password, over TLS verified against the
    // test CA (sslmode verify-full: the chain and the server's name); `overrides` are "key=value"
    // items that replace or add connection parameters. Values go to libpq as they are (no string
    // to parse), so a password or path cannot change the other parameters.
    Connection connect(const QString& role, const QStringList& overrides = {}) const
    {
        const QByteArray prefix = "KARDVAL_PG_" + role.toUpper().toLatin1();
        std::vector<std::pair<QByteArray, QByteArray>> params = {
            {"host", m_env.value("KARDVAL_PG_HOST")},        {"port", m_env.value("KARDVAL_PG_PORT")},
            {"dbname", m_env.value("KARDVAL_PG_DB")},        {"user", m_env.value(prefix)},
            {"password", m_env.value(prefix + "_PASSWORD")}, {"sslmode", "verify-full"},
            {"sslrootcert", m_env.value("KARDVAL_PG_CA")},   {"connect_timeout", "10"},
        };
        for (const QString& item : overrides) {
            const QByteArray key = item.section(QLatin1Char('='), 0, 0).toUtf8();
            QByteArray value = item.section(QLatin1Char('='), 1).toUtf8();
            if (value == "{foreign CA}")
                value = m_foreignCa;
            else if (value == "{empty CA}")
                value = m_emptyCa;
            auto it =
                std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
            if (it != params.end())
                it->second = value;
            else
                params.emplace_back(key, value);
        }
        std::vector<const char*> keys, values;
        for (const auto& [key, value] : params) {
            keys.push_back(key.constData());
            values.push_back(value.constData());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        return Connection(PQconnectdbParams(keys.data(), values.data(), 0), &PQfinish);
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const char* key :
             {"KARDVAL_PG_HOST", "KARDVAL_PG_PORT", "KARDVAL_PG_DB", "KARDVAL_PG_CA", "KARDVAL_PG_EDITOR",
              "KARDVAL_PG_EDITOR_PASSWORD", "KARDVAL_PG_READER", "KARDVAL_PG_READER_PASSWORD"})
            QVERIFY2(!m_env.value(QLatin1String(key)).isEmpty(), key);

        QVERIFY(m_dir.isValid());
        m_foreignCa = m_dir.filePath(QStringLiteral("foreign-ca.crt")).toUtf8();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "1", "-subj", "/CN=KardVal test CA", "-keyout",
                       m_dir.filePath("foreign-ca.key"), "-out", QString::fromUtf8(m_foreignCa)});
        QVERIFY2(openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit
                     && openssl.exitCode() == 0,
                 openssl.readAllStandardError().constData());
        m_emptyCa = m_dir.filePath(QStringLiteral("empty-ca.crt")).toUtf8();
        QFile empty(QString::fromUtf8(m_emptyCa));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();

        // A table the administrator makes as the schema's owner: the editor may write its rows and the
        // reader read them (the default privileges of the schema).
        Connection admin = connect(QStringLiteral("admin"));
        QVERIFY2(PQstatus(admin.get()) == CONNECTION_OK, qPrintable(errorOf(admin.get())));
        Result made =
            exec(admin.get(), "SET ROLE kardval_owner; DROP TABLE IF EXISTS kardval.shaft; "
                              "CREATE TABLE kardval.shaft (id serial PRIMARY KEY, name text NOT NULL); "
                              "INSERT INTO kardval.shaft (name) VALUES ('first')");
        QVERIFY2(PQresultStatus(made.get()) == PGRES_COMMAND_OK, qPrintable(errorOf(admin.get())));
    }

    void connecting_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("overrides");
        QTest::addColumn<QString>("error"); // part of the message; empty: the connection must work

        QTest::newRow("editor, TLS verified against 127.0.0.1") << "editor" << QStringList() << "";
        QTest::newRow("reader, TLS verified against 127.0.0.1") << "reader" << QStringList() << "";
        // localhost may resolve to ::1 first, where nothing listens: libpq goes on to 127.0.0.1.
        QTest::newRow("editor, TLS verified against localhost")
            << "editor" << QStringList{"host=localhost"} << "";
        QTest::newRow("without TLS")
            << "editor" << QStringList{"sslmode=disable"}
            << R"(pg_hba.conf rejects connection for host "127.0.0.1", user "kardval_editor", database "kardval", no encryption)";
        QTest::newRow("wrong password") << "editor" << QStringList{"password=not-the-password"}
                                        << R"(password authentication failed for user "kardval_editor")";
        QTest::newRow("reader, editor's password")
            << "reader"
            << QStringList{"password=" + QString::fromUtf8(m_env.value("KARDVAL_PG_EDITOR_PASSWORD"))}
            << R"(password authentication failed for user "kardval_reader")";
        QTest::newRow("another database")
            << "reader" << QStringList{"dbname=postgres"}
            << R"(no pg_hba.conf entry for host "127.0.0.1", user "kardval_reader", database "postgres", SSL encryption)";
        QTest::newRow("unknown host") << "editor" << QStringList{"host=nonexistent.invalid"}
                                      << R"(could not translate host name "nonexistent.invalid" to address)";
        QTest::newRow("certificate of another CA")
            << "editor" << QStringList{"sslrootcert={foreign CA}"} << "certificate verify failed";
        QTest::newRow("CA file without a certificate")
            << "editor" << QStringList{"sslrootcert={empty CA}"} << "could not read root certificate file";
        // The right address under a name the certificate does not hold: verify-full checks the name.
        QTest::newRow("name not in the certificate")
            << "editor" << QStringList{"host=other.invalid", "hostaddr=127.0.0.1"}
            << R"(server certificate for "localhost" (and 1 other name) does not match host name "other.invalid")";
    }

    void connecting()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, overrides);
        QFETCH(QString, error);

        Connection conn = connect(role, overrides);
        if (!error.isEmpty()) {
            QCOMPARE(PQstatus(conn.get()), CONNECTION_BAD);
            QVERIFY2(errorOf(conn.get()).contains(error), qPrintable(errorOf(conn.get())));
            return;
        }
        QVERIFY2(PQstatus(conn.get()) == CONNECTION_OK, qPrintable(errorOf(conn.get())));
        QCOMPARE(PQsslInUse(conn.get()), 1);
        // The server's view of this very connection: TLS, and the role it authenticated.
        Result r = exec(conn.get(), "SELECT s.ssl, s.version, current_user FROM pg_stat_ssl s "
                                    "WHERE s.pid = pg_backend_pid()");
        QVERIFY2(PQresultStatus(r.get()) == PGRES_TUPLES_OK, qPrintable(errorOf(conn.get())));
        QCOMPARE(PQntuples(r.get()), 1);
        QCOMPARE(QByteArray(PQgetvalue(r.get(), 0, 0)), QByteArray("t"));
        QVERIFY2(QByteArray(PQgetvalue(r.get(), 0, 1)).startsWith("TLSv1."), PQgetvalue(r.get(), 0, 1));
        QCOMPARE(QString::fromUtf8(PQgetvalue(r.get(), 0, 2)), "kardval_" + role);
    }

    void privileges_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QByteArray>("sqlState"); // empty: the statement must succeed

        QTest::newRow("editor writes rows")
            << "editor"
            << QByteArray("INSERT INTO kardval.shaft (name) VALUES ('second'); "
                          "UPDATE kardval.shaft SET name = 'second' WHERE name = 'second'; "
                          "DELETE FROM kardval.shaft WHERE name = 'none'")
            << QByteArray();
        // No engineer's login may change the tables themselves: they are the owner's.
        QTest::newRow("editor makes a table in the schema")
            << "editor" << QByteArray("CREATE TABLE kardval.joint (id int)")
            << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor drops a table")
            << "editor" << QByteArray("DROP TABLE kardval.shaft") << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor empties a table")
            << "editor" << QByteArray("TRUNCATE kardval.shaft") << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor changes a table")
            << "editor" << QByteArray("ALTER TABLE kardval.shaft ADD COLUMN x int")
            << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor drops the schema")
            << "editor" << QByteArray("DROP SCHEMA kardval CASCADE") << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor becomes the owner")
            << "editor" << QByteArray("SET ROLE kardval_owner") << QByteArray(InsufficientPrivilege);
        QTest::newRow("admin makes a table as the owner")
            << "admin"
            << QByteArray(
                   "SET ROLE kardval_owner; CREATE TABLE kardval.joint (id int); DROP TABLE kardval.joint")
            << QByteArray();
        QTest::newRow("editor, a schema of its own")
            << "editor" << QByteArray("CREATE SCHEMA other") << QByteArray(InsufficientPrivilege);
        QTest::newRow("editor, a table in public")
            << "editor" << QByteArray("CREATE TABLE public.joint (id int)")
            << QByteArray(InsufficientPrivilege);
        QTest::newRow("reader reads")
            << "reader" << QByteArray("SELECT name FROM kardval.shaft") << QByteArray();
        QTest::newRow("reader inserts")
            << "reader" << QByteArray("INSERT INTO kardval.shaft (name) VALUES ('x')")
            << QByteArray(InsufficientPrivilege);
        QTest::newRow("reader updates") << "reader" << QByteArray("UPDATE kardval.shaft SET name = 'x'")
                                        << QByteArray(InsufficientPrivilege);
        QTest::newRow("reader makes a table") << "reader" << QByteArray("CREATE TABLE kardval.joint (id int)")
                                              << QByteArray(InsufficientPrivilege);
        // Each program's velocity run writes a table of its own connection.
        QTest::newRow("reader makes a temporary table")
            << "reader" << QByteArray("CREATE TEMPORARY TABLE joint (id int)") << QByteArray();
    }

    void privileges()
    {
        QFETCH(QString, role);
        QFETCH(QByteArray, sql);
        QFETCH(QByteArray, sqlState);

        Connection conn = connect(role);
        QVERIFY2(PQstatus(conn.get()) == CONNECTION_OK, qPrintable(errorOf(conn.get())));
        Result r = exec(conn.get(), sql.constData());
        const ExecStatusType status = PQresultStatus(r.get());
        if (sqlState.isEmpty()) {
            QVERIFY2(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK,
                     qPrintable(errorOf(conn.get())));
        } else {
            QCOMPARE(status, PGRES_FATAL_ERROR);
            QCOMPARE(QByteArray(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE)), sqlState);
            QVERIFY2(errorOf(conn.get()).contains(QLatin1String("permission denied"))
                         || errorOf(conn.get()).contains(QLatin1String("must be owner")),
                     qPrintable(errorOf(conn.get())));
        }
    }

    // An editor's GRANT goes through with a warning only (it holds no grant option): the reader still
    // may not write.
    void editorCannotOpenUpTheTables()
    {
        Connection editor = connect(QStringLiteral("editor"));
        QVERIFY2(PQstatus(editor.get()) == CONNECTION_OK, qPrintable(errorOf(editor.get())));
        Result granted = exec(editor.get(), "GRANT INSERT, UPDATE ON kardval.shaft TO kardval_reader");
        Connection reader = connect(QStringLiteral("reader"));
        QVERIFY2(PQstatus(reader.get()) == CONNECTION_OK, qPrintable(errorOf(reader.get())));
        Result written = exec(reader.get(), "INSERT INTO kardval.shaft (name) VALUES ('x')");
        QCOMPARE(PQresultStatus(written.get()), PGRES_FATAL_ERROR);
        QCOMPARE(QByteArray(PQresultErrorField(written.get(), PG_DIAG_SQLSTATE)),
                 QByteArray(InsufficientPrivilege));
    }

    // The server stops and comes back on the same port while a connection is open (last: the
    // other tests need not reconnect).
    void restart()
    {
        Connection before = connect(QStringLiteral("editor"));
        QVERIFY2(PQstatus(before.get()) == CONNECTION_OK, qPrintable(errorOf(before.get())));
        const QByteArray marker = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        const char* params[] = {marker.constData()};
        Result written(PQexecParams(before.get(), "INSERT INTO kardval.shaft (name) VALUES ($1)", 1, nullptr,
                                    params, nullptr, nullptr, 0),
                       &PQclear);
        QVERIFY2(PQresultStatus(written.get()) == PGRES_COMMAND_OK, qPrintable(errorOf(before.get())));

        const QString restartError =
            restartServer(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV));
        QVERIFY2(restartError.isEmpty(), qPrintable(restartError));

        // The old connection learns of it at its next statement, and says so.
        Result lost = exec(before.get(), "SELECT 1");
        QCOMPARE(PQresultStatus(lost.get()), PGRES_FATAL_ERROR);
        QCOMPARE(PQstatus(before.get()), CONNECTION_BAD);
        // The server's farewell, if it arrives before the connection's end; libpq's own text if not.
        const QString lostMessage = errorOf(before.get());
        QVERIFY2(lostMessage.contains(QLatin1String("terminating connection due to administrator command"))
                     || lostMessage.contains(QLatin1String("closed unexpectedly")),
                 qPrintable(lostMessage));

        // A new connection works, and so does the old one reset; what was written is still there.
        Connection after = connect(QStringLiteral("editor"));
        QVERIFY2(PQstatus(after.get()) == CONNECTION_OK, qPrintable(errorOf(after.get())));
        PQreset(before.get());
        QVERIFY2(PQstatus(before.get()) == CONNECTION_OK, qPrintable(errorOf(before.get())));
        for (PGconn* conn : {after.get(), before.get()}) {
            Result found(PQexecParams(conn, "SELECT count(*) FROM kardval.shaft WHERE name = $1", 1, nullptr,
                                      params, nullptr, nullptr, 0),
                         &PQclear);
            QVERIFY2(PQresultStatus(found.get()) == PGRES_TUPLES_OK, qPrintable(errorOf(conn)));
            QCOMPARE(QByteArray(PQgetvalue(found.get(), 0, 0)), QByteArray("1"));
        }
    }
};

QTEST_APPLESS_MAIN(TestPgServer)
#include "tst_pgserver.moc"
