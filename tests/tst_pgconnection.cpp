// The program's connection to a team database on a PostgreSQL server, against the tests' own server:
// each usual fault of a connect is told apart and said in its own words, statements bind their values,
// the server's refusal keeps its SQLSTATE, and a server that goes away and comes back is survived by
// connecting again.
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/time.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>

#include "database.h"
#include "pg/serveraddress.h"
#include "pgconnection.h"

Q_DECLARE_METATYPE(ServerFailure)
Q_DECLARE_METATYPE(Failure::Kind)

namespace {

// A server that speaks only the first steps of PostgreSQL's protocol: it takes the request for TLS and
// shakes hands with the given certificate, then closes. Enough for a client to look at the certificate.
class TlsOnlyServer {
public:
    TlsOnlyServer(const QString& certificate, const QString& key)
    {
        // The client hangs up as soon as it has seen the certificate: the handshake's last writes then
        // meet a closed connection, which must fail, not end the test with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        m_context = SSL_CTX_new(TLS_server_method());
        if (!m_context || SSL_CTX_use_certificate_chain_file(m_context, certificate.toUtf8().constData()) != 1
            || SSL_CTX_use_PrivateKey_file(m_context, key.toUtf8().constData(), SSL_FILETYPE_PEM) != 1)
            return;
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof where;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&where), &size) != 0)
            return;
        m_port = ntohs(where.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~TlsOnlyServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
        SSL_CTX_free(m_context);
    }
    int port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1)
                continue;
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
                continue;
            timeval limit{2, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            char request[8];
            if (::recv(fd, request, sizeof request, MSG_WAITALL) == ssize_t(sizeof request)
                && ::send(fd, "S", 1, MSG_NOSIGNAL) == 1) {
                SSL* tls = SSL_new(m_context);
                SSL_set_fd(tls, fd);
                if (SSL_accept(tls) == 1)
                    SSL_shutdown(tls);
                SSL_free(tls);
            }
            ::close(fd);
        }
    }

    SSL_CTX* m_context = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

class TestPgConnection : public QObject {
    Q_OBJECT

    QHash<QString, QByteArray> m_env;
    QTemporaryDir m_dir;

    ServerAddress address(const QString& role) const { return testServerAddress(m_env, role); }
    QString password(const QString& role) const
    {
        return QString::fromUtf8(m_env.value(role + QStringLiteral("_PASSWORD")));
    }

    // A table of the schema's owner, made by the administrator, that the editor writes.
    void makeTestTable() const
    {
        PgConnection admin;
        QString error;
        QVERIFY2(admin.open(address(QStringLiteral("KARDVAL_PG_ADMIN")),
                            password(QStringLiteral("KARDVAL_PG_ADMIN")), &error),
                 qPrintable(error));
        admin.exec(QStringLiteral("SET ROLE kardval_owner"));
        admin.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS kardval.conn_test (id serial PRIMARY KEY, "
                                  "name text, betta double precision)"));
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_env = readServerEnv(QStringLiteral(KARDVAL_PG_ENV), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_dir.isValid());
        // A CA file that signed nothing of the server's: a certificate of its own.
        QFile foreign(m_dir.filePath(QStringLiteral("foreign.crt")));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Foreign CA"),
                       QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("foreign.key")),
                       QStringLiteral("-out"), foreign.fileName()});
        QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);

        // A certificate for the server's name from the test CA that ran out on 1 January 2025.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString caCert = QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_CA")));
        const QString caKey = QFileInfo(caCert).absolutePath() + QStringLiteral("/ca.key");
        QDir dir(m_dir.path());
        auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write(QStringLiteral("ca.cnf"),
              "[ca]\ndefault_ca=x\n[x]\ndatabase=index.txt\nnew_certs_dir=.\n"
              "serial=serial\npolicy=p\ndefault_md=sha256\n[p]\ncommonName=supplied\n");
        write(QStringLiteral("index.txt"), "");
        write(QStringLiteral("serial"), "01\n");
        write(QStringLiteral("san.ext"), "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        auto run = [&](const QStringList& args) {
            QProcess p;
            p.setWorkingDirectory(m_dir.path());
            p.start(QStringLiteral("openssl"), args);
            return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        QVERIFY(run({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-subj", "/CN=localhost", "-keyout", "expired.key", "-out", "expired.csr"}));
        QVERIFY(run({"ca", "-batch", "-config", "ca.cnf", "-startdate", "20240101000000Z", "-enddate",
                     "20250101000000Z", "-cert", caCert, "-keyfile", caKey, "-in", "expired.csr", "-out",
                     "expired.crt", "-extfile", "san.ext", "-notext"}));
    }

    // Each fault gets its own cause and message; the password never appears in a message.
    void connectFaults_data()
    {
        QTest::addColumn<QString>("change"); // what differs from the editor's right connection
        QTest::addColumn<ServerFailure>("cause");
        QTest::addColumn<QString>("says");
        // The kind of failure the program's database tells for the fault (not for the right one).
        QTest::addColumn<Failure::Kind>("kind");
        using K = Failure::Kind;
        QTest::newRow("right") << "" << ServerFailure::None << "" << K::Other;
        QTest::newRow("wrong password")
            << "password" << ServerFailure::Login << "не принял имя пользователя" << K::WrongPassword;
        QTest::newRow("unknown user")
            << "user" << ServerFailure::Login << "не принял имя пользователя" << K::WrongPassword;
        QTest::newRow("unknown host")
            << "host" << ServerFailure::UnknownHost << "не найден" << K::Unreachable;
        QTest::newRow("nothing on the port")
            << "port" << ServerFailure::NoServer << "не отвечает" << K::Unreachable;
        QTest::newRow("foreign CA") << "ca" << ServerFailure::CertificateRefused << "Сертификат сервера"
                                    << K::Refused;
        QTest::newRow("database not allowed")
            << "database" << ServerFailure::NotAllowed << "не допускает" << K::Denied;
        // Up, its port open, answering nothing: told within the connect's limit, not asked again.
        QTest::newRow("hung server") << "hung" << ServerFailure::NoAnswer << "не ответил за 1 с"
                                     << K::Unreachable;
        // A certificate of the right CA and name, out of its dates: told so, with the dates.
        QTest::newRow("expired certificate") << "expired" << ServerFailure::CertificateRefused
                                             << "просрочен: он действовал с 01.01.2024" << K::Refused;
    }

    void connectFaults()
    {
        QFETCH(QString, change);
        QFETCH(ServerFailure, cause);
        QFETCH(QString, says);
        QFETCH(Failure::Kind, kind);
        ServerAddress a = address(QStringLiteral("KARDVAL_PG_EDITOR"));
        QString pass = password(QStringLiteral("KARDVAL_PG_EDITOR"));
        if (change == QLatin1String("password"))
            pass = QStringLiteral("wrong-") + pass;
        else if (change == QLatin1String("user"))
            a.user = QStringLiteral("nobody_here");
        else if (change == QLatin1String("host"))
            a.host = QStringLiteral("nonexistent.invalid");
        else if (change == QLatin1String("port"))
            a.port = 1; // nothing listens on port 1
        else if (change == QLatin1String("ca"))
            a.caFile = m_dir.filePath(QStringLiteral("foreign.crt"));
        else if (change == QLatin1String("database"))
            a.database = QStringLiteral("postgres");
        // A port whose connections the kernel takes and nobody reads.
        const int silent = change == QLatin1String("hung") ? ::socket(AF_INET, SOCK_STREAM, 0) : -1;
        const auto closeSilent = qScopeGuard([silent] {
            if (silent >= 0)
                ::close(silent);
        });
        if (silent >= 0) {
            sockaddr_in where{};
            where.sin_family = AF_INET;
            where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof where;
            QVERIFY(::bind(silent, reinterpret_cast<sockaddr*>(&where), size) == 0);
            QVERIFY(::listen(silent, 4) == 0);
            QVERIFY(::getsockname(silent, reinterpret_cast<sockaddr*>(&where), &size) == 0);
            a.port = ntohs(where.sin_port);
            a.connectSeconds = 1;
        }
        std::unique_ptr<TlsOnlyServer> expired;
        if (change == QLatin1String("expired")) {
            expired = std::make_unique<TlsOnlyServer>(m_dir.filePath(QStringLiteral("expired.crt")),
                                                      m_dir.filePath(QStringLiteral("expired.key")));
            QVERIFY(expired->port() > 0);
            a.port = expired->port();
        }
        QElapsedTimer took;
        took.start();

        PgConnection c;
        QString error;
        ServerFailure seen = ServerFailure::Other;
        const bool opened = c.open(a, pass, &error, &seen);
        QCOMPARE(opened, cause == ServerFailure::None);
        QCOMPARE(seen, cause);
        QCOMPARE(c.isOpen(), opened);
        if (!says.isEmpty())
            QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(!error.contains(pass), "the password is shown");
        // One wait of the connect's limit, not a second one for a look whether anything is there.
        if (change == QLatin1String("hung"))
            QVERIFY2(took.elapsed() < 1900, qPrintable(QString::number(took.elapsed())));

        // The program's database tells the fault by its kind, in the connection's own words.
        if (cause == ServerFailure::None)
            return;
        Database db;
        const Outcome<void> connected = db.openServer(a, pass);
        QVERIFY(!connected);
        QVERIFY(!db.isOpen());
        QCOMPARE(connected.failure().kind, kind);
        QCOMPARE(connected.failure().text, error);
    }

    // A wrong password is one failed login on the server, not two: the look whether the server is
    // there sends no password.
    void oneFailedLoginPerWrongPassword()
    {
        QFile log(QString::fromUtf8(m_env.value(QStringLiteral("KARDVAL_PG_TMP")))
                  + QStringLiteral("/server.log"));
        if (!log.open(QIODevice::ReadOnly))
            QSKIP("the server's log is another user's here");
        auto failures = [&log] {
            log.seek(0);
            return log.readAll().count("password authentication failed");
        };
        const qsizetype before = failures();
        PgConnection c;
        ServerFailure seen = ServerFailure::Other;
        QVERIFY(!c.open(address(QStringLiteral("KARDVAL_PG_EDITOR")), QStringLiteral("not-the-password"),
                        nullptr, &seen));
        QCOMPARE(seen, ServerFailure::Login);
        // Each attempt's refusal is logged before its connection ends, so before open() returns.
        QTRY_COMPARE(failures(), before + 1);
    }

    // Values are bound, never put into the statement: a quote in a name is a name, and every double
    // comes back as it went (the infinities and NaN too, which the server spells out). The reader may
    // read and is refused a write with the server's SQLSTATE.
    void statementsAndRoles()
    {
        makeTestTable();
        QString error;
        PgConnection editor;
        QVERIFY2(editor.open(address(QStringLiteral("KARDVAL_PG_EDITOR")),
                             password(QStringLiteral("KARDVAL_PG_EDITOR")), &error),
                 qPrintable(error));
        const double inf = std::numeric_limits<double>::infinity();
        for (const double value :
             {inf, -inf, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
              -std::numeric_limits<double>::max(), 0.1 + 0.2, -0.0}) {
            const PgConnection::Rows back = editor.exec(
                QStringLiteral(
                    "INSERT INTO kardval.conn_test (name, betta) VALUES ('exact', $1) RETURNING betta"),
                {value});
            const double read = back.rows.value(0).value(0).toDouble();
            QVERIFY2(std::isnan(value) ? std::isnan(read) : std::memcmp(&read, &value, sizeof value) == 0,
                     qPrintable(QString::number(value, 'g', 17) + QStringLiteral(" came back as ")
                                + QString::number(read, 'g', 17)));
        }
        const QString name = QStringLiteral("Грузовик'); DROP TABLE kardval.conn_test; --");
        const PgConnection::Rows inserted = editor.exec(
            QStringLiteral("INSERT INTO kardval.conn_test (name, betta) VALUES ($1, $2)"), {name, 4.25});
        QCOMPARE(inserted.affected, qint64(1));
        const PgConnection::Rows read = editor.exec(
            QStringLiteral("SELECT name, betta, id FROM kardval.conn_test WHERE name = $1"), {name});
        QCOMPARE(read.columns, (QStringList{"name", "betta", "id"}));
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows[0][0].toString(), name);
        QCOMPARE(read.rows[0][1].toDouble(), 4.25);
        QCOMPARE(read.rows[0][2].typeId(), QMetaType::LongLong);

        PgConnection reader;
        QVERIFY2(reader.open(address(QStringLiteral("KARDVAL_PG_READER")),
                             password(QStringLiteral("KARDVAL_PG_READER")), &error),
                 qPrintable(error));
        QCOMPARE(reader.exec(QStringLiteral("SELECT count(*) FROM kardval.conn_test WHERE name = $1"), {name})
                     .rows[0][0]
                     .toLongLong(),
                 qint64(1));
        QVERIFY_THROWS_EXCEPTION(
            StorageError,
            reader.exec(QStringLiteral("DELETE FROM kardval.conn_test WHERE name = $1"), {name}));
        QCOMPARE(reader.lastState(), QStringLiteral("42501"));
        QVERIFY(reader.isOpen());
    }

    // The server stops and comes back: the next statement reports the lost connection in Russian and
    // closes it; connecting again finds what was written before.
    void serverGoneAndBack()
    {
        PgConnection c;
        QString error;
        const ServerAddress a = address(QStringLiteral("KARDVAL_PG_EDITOR"));
        const QString pass = password(QStringLiteral("KARDVAL_PG_EDITOR"));
        makeTestTable();
        QVERIFY2(c.open(a, pass, &error), qPrintable(error));
        const QString marker = QUuid::createUuid().toString();
        c.exec(QStringLiteral("INSERT INTO kardval.conn_test (name) VALUES ($1)"), {marker});

        const QString restartError =
            restartServer(QStringLiteral(KARDVAL_PG_SERVER), QStringLiteral(KARDVAL_PG_ENV));
        QVERIFY2(restartError.isEmpty(), qPrintable(restartError));
        try {
            c.exec(QStringLiteral("SELECT 1"));
            QFAIL("a statement on a lost connection succeeded");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("потеряно")), e.what());
        }
        QVERIFY(!c.isOpen());
        QVERIFY2(c.open(a, pass, &error), qPrintable(error));
        QCOMPARE(c.exec(QStringLiteral("SELECT count(*) FROM kardval.conn_test WHERE name = $1"), {marker})
                     .rows[0][0]
                     .toLongLong(),
                 qint64(1));
    }
};

QTEST_GUILESS_MAIN(TestPgConnection)
#include "tst_pgconnection.moc"
