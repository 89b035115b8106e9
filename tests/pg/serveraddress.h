#pragma once
// The tests' server as the program addresses it: a role of server.env (KARDVAL_PG_EDITOR, _READER,
// _ENGINEER) in a schema.
#include "database.h"
#include "pgconnection.h"
#include "serverenv.h"

inline ServerAddress testServerAddress(const QHash<QString, QByteArray>& env, const QString& roleKey,
                                       const QString& schema = QStringLiteral("kardval"))
{
    ServerAddress a;
    a.host = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_HOST")));
    a.port = env.value(QStringLiteral("KARDVAL_PG_PORT")).toInt();
    a.database = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_DB")));
    a.user = QString::fromUtf8(env.value(roleKey));
    a.caFile = QString::fromUtf8(env.value(QStringLiteral("KARDVAL_PG_CA")));
    a.schema = schema;
    return a;
}

/// The password of a role of server.env (its KEY_PASSWORD).
inline QString testServerPassword(const QHash<QString, QByteArray>& env, const QString& roleKey)
{
    return QString::fromUtf8(env.value(roleKey + QStringLiteral("_PASSWORD")));
}

/// A fresh schema `name` (see makeSchema) with the program's tables, made by the administrator's step
/// as kardval-db migrate takes it. The error text on failure.
inline QString makeSchemaWithTables(const QString& script, const QString& envPath, const QString& name)
{
    QString error = makeSchema(script, envPath, name);
    if (!error.isEmpty())
        return error;
    const QHash<QString, QByteArray> env = readServerEnv(envPath, &error);
    if (!error.isEmpty())
        return error;
    const QString admin = QStringLiteral("KARDVAL_PG_ADMIN");
    const Outcome<Database::Migrated> migrated =
        Database::migrateServer(testServerAddress(env, admin, name), testServerPassword(env, admin));
    return migrated ? QString() : migrated.failure().text;
}
