#pragma once
// The connection data of the tests' PostgreSQL server (tests/pg/pgserver.sh writes them to server.env
// as KEY=value or KEY='value' lines), and the server's restart for the tests of a server that goes away.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QString>

inline QHash<QString, QByteArray> readServerEnv(const QString& path, QString* error)
{
    QHash<QString, QByteArray> env;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return env;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        QByteArray value = line.mid(eq + 1);
        if (value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
            value = value.mid(1, value.size() - 2);
        env.insert(QString::fromUtf8(line.left(eq)), value);
    }
    return env;
}

/// Stops the server and starts it again on the same port with its data; the script's error text on failure.
inline QString restartServer(const QString& script, const QString& envPath)
{
    QProcess server;
    server.start(QStringLiteral("sh"),
                 {script, QStringLiteral("restart"), QFileInfo(envPath).absolutePath()});
    if (server.waitForFinished(60000) && server.exitStatus() == QProcess::NormalExit
        && server.exitCode() == 0)
        return {};
    return QString::fromLocal8Bit(server.readAllStandardError());
}

/// Makes a fresh schema `name` on the tests' server, set up as the office's schema is (the editor owns
/// it, the reader may read): a test program's tables of its own. The script's error text on failure.
inline QString makeSchema(const QString& script, const QString& envPath, const QString& name)
{
    QProcess server;
    server.start(QStringLiteral("sh"),
                 {script, QStringLiteral("schema"), QFileInfo(envPath).absolutePath(), name});
    if (server.waitForFinished(60000) && server.exitStatus() == QProcess::NormalExit
        && server.exitCode() == 0)
        return {};
    return QString::fromLocal8Bit(server.readAllStandardError());
}
