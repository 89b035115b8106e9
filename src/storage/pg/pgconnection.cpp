#include "pgconnection.h"

#include <libpq-fe.h>
#include <netdb.h>
#include <poll.h>

#include <cerrno>
#include <chrono>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <charconv>
#include <limits>
#include <memory>
#include <vector>

#include "database.h"
#include "servercertificate.h"

namespace {

/// libpq's own texts in English whatever the desktop's language: they are shown only as the
/// technical detail in brackets, and a support desk reads them more easily so. (libpq reads its
/// catalogue from PGLOCALEDIR once, at its first use.)
void keepLibpqTextsEnglish()
{
    static const bool done = [] {
        if (qEnvironmentVariableIsEmpty("PGLOCALEDIR"))
            qputenv("PGLOCALEDIR", "/nonexistent");
        return true;
    }();
    (void)done;
}

bool hostKnown(const QString& host)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
    if (found)
        freeaddrinfo(found);
    return rc == 0;
}

/// Keys and values for libpq, kept alive while it reads them; with `expandDbname` the value of
/// "dbname" is read as a connection string.
struct Params {
    std::vector<QByteArray> keys, values;
    int expandDbname = 0;
    void add(const char* key, const QString& value)
    {
        keys.emplace_back(key);
        values.push_back(value.toUtf8());
    }
    template <class F> auto with(F call) const
    {
        std::vector<const char*> k, v;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            k.push_back(keys[i].constData());
            v.push_back(values[i].constData());
        }
        k.push_back(nullptr);
        v.push_back(nullptr);
        return call(k.data(), v.data(), expandDbname);
    }
};

/// A value of a libpq connection string: quoted, its quotes and backslashes escaped.
QString conninfoValue(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

/// A float8 as the server writes it: the shortest digits that read back exactly, or "Infinity",
/// "-Infinity" and "NaN" (which QByteArray's reader would take for 0), read exactly.
double realValue(const QByteArray& text)
{
    double value = 0;
    const char* end = text.constData() + text.size();
    if (std::from_chars(text.constData(), end, value).ptr == end)
        return value;
    return text.toDouble(); // a numeric column's digits beyond a double's range
}

/// A double as the server reads it back exactly: the shortest round-trip digits, -0 with its sign,
/// "inf", "-inf" and "nan" as the server's float8 reader takes them.
QByteArray realText(double value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, written.ptr - buffer);
}

Params paramsFor(const ServerAddress& a, const QString& password)
{
    Params p;
    p.add("host", a.host);
    p.add("port", QString::number(a.port));
    // An empty password is libpq's cue to read PGPASSWORD or ~/.pgpass: neither unless asked for. Its
    // parameters take no empty value (one is read as left out, and PGPASSWORD fills it in); a
    // connection string does, so the database's name goes as one, quoted, with an empty password.
    if (password.isEmpty() && !a.passwordFromEnvironment) {
        p.add("dbname", QStringLiteral("dbname=%1 password=''").arg(conninfoValue(a.database)));
        p.expandDbname = 1;
    } else {
        p.add("dbname", a.database);
    }
    p.add("user", a.user);
    if (!password.isEmpty())
        p.add("password", password);
    // No password file: a path that cannot exist (below a device, which is no folder). libpq passes
    // over a missing file in silence, where /dev/null itself draws a warning on standard error.
    if (!a.passwordFromEnvironment)
        p.add("passfile", QStringLiteral("/dev/null/none"));
    p.add("sslmode", QStringLiteral("verify-full"));
    p.add("sslrootcert", a.caFile);
    p.add("gssencmode", QStringLiteral("disable"));
    p.add("connect_timeout", QString::number(a.connectSeconds));
    // A server or network that goes quiet is given up on, not waited for: probes after 5 s of silence,
    // and data left unacknowledged for the connect's time ends the connection.
    p.add("keepalives", QStringLiteral("1"));
    p.add("keepalives_idle", QStringLiteral("5"));
    p.add("keepalives_interval", QStringLiteral("2"));
    p.add("keepalives_count", QStringLiteral("3"));
    p.add("tcp_user_timeout", QString::number(a.connectSeconds * 1000));
    // No statement runs, and no lock is waited for, without end; a session left inside a transaction
    // (a suspended program) loses it, and with it its locks, instead of holding up every save.
    p.add("options", QStringLiteral("-c statement_timeout=%1 -c lock_timeout=%2 "
                                    "-c idle_in_transaction_session_timeout=%3")
                         .arg(a.statementMs)
                         .arg(a.lockMs)
                         .arg(a.statementMs * 2));
    p.add("application_name", QStringLiteral("kardval"));
    return p;
}

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString lostMessage()
{
    return QCoreApplication::translate(
        "Storage", "Соединение с сервером PostgreSQL потеряно: работа продолжается с тем, что уже прочитано; "
                   "следующее действие подключится снова.");
}

PgConnection::WaitHook& waitHook()
{
    static PgConnection::WaitHook hook;
    return hook;
}

} // namespace

namespace {

/// Tells the hook that a wait it was asked about has ended (however it ended).
struct WaitEnded {
    bool& asked;
    explicit WaitEnded(bool& flag) : asked(flag) { asked = false; }
    ~WaitEnded()
    {
        if (asked && waitHook())
            waitHook()(-1);
        asked = false;
    }
};

} // namespace

void PgConnection::setWaitHook(WaitHook hook)
{
    waitHook() = std::move(hook);
}

PgConnection::Wait PgConnection::waitSocket(bool forWrite, qint64 deadlineMs, qint64 startedMs) const
{
    // Short slices, so that the hook is asked often; the socket may change between the steps of a
    // connect (another address of the name).
    for (;;) {
        const qint64 now = nowMs();
        if (now >= deadlineMs)
            return Wait::TimedOut;
        const WaitHook& hook = waitHook();
        if (hook) {
            m_hookAsked = true;
            if (!hook(now - startedMs))
                return Wait::Cancelled;
        }
        pollfd fd{};
        fd.fd = PQsocket(m_conn);
        if (fd.fd < 0)
            return Wait::Failed;
        fd.events = forWrite ? POLLOUT : POLLIN;
        const int slice = int(std::min<qint64>(deadlineMs - now, hook ? 50 : 1000));
        const int rc = ::poll(&fd, 1, slice);
        if (rc > 0)
            return Wait::Ready;
        if (rc < 0 && errno != EINTR)
            return Wait::Failed;
    }
}

void PgConnection::giveUp(Wait why)
{
    const qint64 waited = m_address.statementMs + qint64(m_address.connectSeconds) * 1000;
    const QString where = QStringLiteral("%1:%2").arg(m_address.host).arg(m_address.port);
    // The statement's fate is the server's to settle (an open transaction is rolled back when it
    // notices the connection gone); this connection is not used again.
    close();
    if (why == Wait::Cancelled)
        throw StorageError(QCoreApplication::translate("Storage",
                                                       "Ожидание сервера %1 отменено: запрос прерван, его "
                                                       "изменения не сохранены. Следующее действие "
                                                       "подключится снова.")
                               .arg(where)
                               .toStdString(),
                           StorageError::Cancelled);
    throw StorageError(
        QCoreApplication::translate("Storage", "Сервер %1 не ответил за %2 с: запрос прерван, его изменения "
                                               "не сохранены. Следующее действие подключится снова.")
            .arg(where, QLocale().toString(waited / 1000.0))
            .toStdString());
}

PgValueKind pgValueKind(unsigned typeOid)
{
    switch (typeOid) {
    case 20: // int8
    case 21: // int2
    case 23: // int4
        return PgValueKind::Integer;
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return PgValueKind::Real;
    case 25:   // text
    case 1042: // char
    case 1043: // varchar
        return PgValueKind::Text;
    default:
        return PgValueKind::Other;
    }
}

PgConnection::~PgConnection()
{
    close();
}

void PgConnection::close()
{
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
}

bool PgConnection::isOpen() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

bool PgConnection::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType t = PQtransactionStatus(m_conn);
    return t == PQTRANS_INTRANS || t == PQTRANS_INERROR || t == PQTRANS_ACTIVE;
}

bool PgConnection::open(const ServerAddress& address, const QString& password, QString* error,
                        ServerFailure* cause)
{
    close();
    keepLibpqTextsEnglish();
    auto fail = [&](ServerFailure why, const QString& text, const QString& detail) {
        if (cause)
            *cause = why;
        if (error)
            *error = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
        return false;
    };
    const QString where = QStringLiteral("%1:%2").arg(address.host).arg(address.port);
    if (!hostKnown(address.host))
        return fail(ServerFailure::UnknownHost,
                    QCoreApplication::translate("Storage", "Сервер «%1» не найден: проверьте имя сервера.")
                        .arg(address.host),
                    {});

    const Params params = paramsFor(address, password);
    m_address = address;
    // Step by step, so that the wait is the program's: the window keeps painting and may cancel, and
    // the connect timeout holds for the whole connect (libpq's own does not apply to these steps).
    m_conn = params.with([](const char* const* k, const char* const* v, int expand) {
        return PQconnectStartParams(k, v, expand);
    });
    const WaitEnded ended(m_hookAsked);
    const qint64 started = nowMs();
    const qint64 deadline = started + qint64(address.connectSeconds) * 1000;
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (m_conn && PQstatus(m_conn) != CONNECTION_BAD && step != PGRES_POLLING_OK
           && step != PGRES_POLLING_FAILED) {
        const Wait w = waitSocket(step == PGRES_POLLING_WRITING, deadline, started);
        if (w == Wait::Cancelled) {
            close();
            return fail(
                ServerFailure::Cancelled,
                QCoreApplication::translate("Storage", "Подключение к серверу %1 отменено.").arg(where), {});
        }
        if (w == Wait::TimedOut) {
            // A server that took the connection and then said nothing (hung, overloaded, or the
            // network dropped its replies): asking it again would only wait as long once more.
            close();
            return fail(ServerFailure::NoAnswer,
                        QCoreApplication::translate(
                            "Storage", "Сервер %1 не ответил за %2 с: он перегружен или завис, или "
                                       "связь с ним прервана. Повторите позже.")
                            .arg(where)
                            .arg(address.connectSeconds),
                        QStringLiteral("timeout expired"));
        }
        step = PQconnectPoll(m_conn);
    }
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK && PQsslInUse(m_conn)) {
        PQsetClientEncoding(m_conn, "UTF8");
        if (cause)
            *cause = ServerFailure::None;
        return true;
    }
    const QString detail = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed() : QString();
    const bool askedPassword = m_conn && PQconnectionUsedPassword(m_conn);
    close();

    // libpq's own texts (English, see above) name the TLS faults; the server's texts may be in any
    // language, so the server's refusals are told apart by whether it asked for the password.
    if (detail.contains(QLatin1String("server does not support SSL")))
        return fail(
            ServerFailure::NoTls,
            QCoreApplication::translate(
                "Storage",
                "Сервер %1 не поддерживает шифрование (TLS), а без него соединение не устанавливается.")
                .arg(where),
            detail);
    // A certificate out of its dates is the commonest refusal of a certificate that served before:
    // libpq says only that the check failed, so its dates are read from the server to say so.
    if (detail.contains(QLatin1String("certificate verify failed"))) {
        const auto dates =
            storage::pg::serverCertificateDates(address.host, address.port, address.connectSeconds);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (dates && (now > dates->validTo || now < dates->validFrom)) {
            const QLocale locale;
            auto shown = [&locale](const QDateTime& t) {
                return locale.toString(t.toLocalTime(), QLocale::ShortFormat);
            };
            return fail(
                ServerFailure::CertificateRefused,
                (now > dates->validTo
                     ? QCoreApplication::translate(
                         "Storage", "Сертификат сервера %1 просрочен: он действовал с %2 по %3. "
                                    "Соединение не установлено; администратор сервера должен "
                                    "выпустить новый сертификат.")
                     : QCoreApplication::translate(
                         "Storage", "Сертификат сервера %1 ещё не действует: он действует с %2 по %3. "
                                    "Соединение не установлено; проверьте часы этого компьютера "
                                    "и сервера."))
                    .arg(where, shown(dates->validFrom), shown(dates->validTo)),
                detail);
        }
    }
    for (const char* certificate : {"certificate", "root cert", "SSL error", "does not match host name"})
        if (detail.contains(QLatin1String(certificate)))
            return fail(
                ServerFailure::CertificateRefused,
                QCoreApplication::translate(
                    "Storage",
                    "Сертификат сервера %1 не подтверждён файлом центра сертификации «%2»: соединение "
                    "не установлено. Проверьте файл и имя сервера.")
                    .arg(where, address.caFile),
                detail);
    // The password was sent and refused: that is the answer, and the one failed login it counts.
    if (askedPassword)
        return fail(
            ServerFailure::Login,
            QCoreApplication::translate("Storage", "Сервер %1 не принял имя пользователя «%2» или пароль.")
                .arg(where, address.user),
            detail);
    // Is anything there? The ping carries no password, so it is no second login attempt.
    const PGPing ping =
        paramsFor(address, QString()).with([](const char* const* k, const char* const* v, int expand) {
            return PQpingParams(k, v, expand);
        });
    if (ping == PQPING_NO_RESPONSE)
        return fail(ServerFailure::NoServer,
                    QCoreApplication::translate(
                        "Storage", "Сервер %1 не отвечает: сервер PostgreSQL не запущен, или порт закрыт.")
                        .arg(where),
                    detail);
    if (ping == PQPING_OK || ping == PQPING_REJECT)
        return fail(
            ServerFailure::NotAllowed,
            QCoreApplication::translate("Storage", "Сервер %1 не допускает пользователя «%2» к базе «%3».")
                .arg(where, address.user, address.database),
            detail);
    return fail(ServerFailure::Other,
                QCoreApplication::translate("Storage", "Не удалось подключиться к серверу %1.").arg(where),
                detail);
}

PgConnection::Rows PgConnection::exec(const QString& sql, const QVariantList& params)
{
    m_lastState.clear();
    if (!m_conn)
        throw StorageError(
            QCoreApplication::translate("Storage", "Нет соединения с сервером PostgreSQL.").toStdString());
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
    values.reserve(params.size());
    for (const QVariant& v : params) {
        if (v.isNull() || !v.isValid()) {
            values.emplace_back();
            pointers.push_back(nullptr);
            continue;
        }
        // Numbers in the C locale: the server reads "12.5", never a locale's "12,5".
        values.push_back(v.typeId() == QMetaType::Double ? realText(v.toDouble()) : v.toString().toUtf8());
        pointers.push_back(values.back().constData());
    }
    // Sent, then waited for by the program: the window keeps painting and may cancel, and a server
    // that says nothing at all (its process stopped, the network gone quiet with the peer's kernel
    // still acknowledging) is given up on after the statement's limit and a connect's time more.
    const WaitEnded ended(m_hookAsked);
    const qint64 started = nowMs();
    const qint64 deadline = started + m_address.statementMs + qint64(m_address.connectSeconds) * 1000;
    if (!PQsendQueryParams(m_conn, sql.toUtf8().constData(), int(pointers.size()), nullptr, pointers.data(),
                           nullptr, nullptr, 0)) {
        const QString detail = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        close();
        throw StorageError((lostMessage() + QStringLiteral(" (") + detail + QLatin1Char(')')).toStdString());
    }
    while (PQstatus(m_conn) == CONNECTION_OK && PQisBusy(m_conn)) {
        const Wait w = waitSocket(false, deadline, started);
        if (w == Wait::Cancelled || w == Wait::TimedOut)
            giveUp(w);
        if (!PQconsumeInput(m_conn))
            break;
    }
    // One statement, one result (the last, should a statement give more); then the end of them.
    std::unique_ptr<PGresult, decltype(&PQclear)> res(nullptr, &PQclear);
    while (PGresult* next = PQgetResult(m_conn))
        res.reset(next);
    const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const QString detail = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        if (PQstatus(m_conn) != CONNECTION_OK) {
            close();
            throw StorageError(
                (lostMessage() + QStringLiteral(" (") + detail + QLatin1Char(')')).toStdString());
        }
        m_lastState = QString::fromLatin1(res ? PQresultErrorField(res.get(), PG_DIAG_SQLSTATE) : nullptr);
        QString text = QCoreApplication::translate("Storage", "Сервер PostgreSQL отклонил запрос.");
        if (m_lastState == QLatin1String("55P03"))
            text = QCoreApplication::translate(
                       "Storage", "Данные заняты другой программой дольше %1 с: запрос отменён, ничего не "
                                  "изменено. Повторите позже.")
                       .arg(QLocale().toString(m_address.lockMs / 1000.0));
        else if (m_lastState == QLatin1String("57014"))
            text = QCoreApplication::translate(
                       "Storage", "Сервер PostgreSQL не выполнил запрос за %1 с: запрос отменён, ничего не "
                                  "изменено. Повторите позже.")
                       .arg(QLocale().toString(m_address.statementMs / 1000.0));
        throw StorageError((text + QStringLiteral(" (") + detail + QLatin1Char(')')).toStdString());
    }
    Rows out;
    const int columns = PQnfields(res.get());
    for (int c = 0; c < columns; ++c) {
        out.columns << QString::fromUtf8(PQfname(res.get(), c));
        out.tables << unsigned(PQftable(res.get(), c));
        out.types << unsigned(PQftype(res.get(), c));
    }
    const int rows = PQntuples(res.get());
    out.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(res.get(), r, c))
                continue;
            const QByteArray text(PQgetvalue(res.get(), r, c), PQgetlength(res.get(), r, c));
            switch (pgValueKind(out.types[c])) {
            case PgValueKind::Integer:
                row[c] = text.toLongLong();
                break;
            case PgValueKind::Real:
                row[c] = realValue(text);
                break;
            default:
                row[c] = QString::fromUtf8(text);
            }
        }
        out.rows.push_back(row);
    }
    out.affected = QByteArray(PQcmdTuples(res.get())).toLongLong();
    return out;
}
