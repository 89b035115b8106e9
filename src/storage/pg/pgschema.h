#pragma once
// The program's tables on the server, made and brought up to date by numbered steps (storage-internal).
// The server keeps the versions it has taken in a table of its own, schema_version. The tables belong
// to the schema's owner, a role no engineer is a member of; the office's administrator (a member of it)
// takes the steps with kardval-db migrate, and a program meeting older tables says so.

#include <QString>

class PgConnection;

namespace storage::pg {

/// The newest version of the tables this program knows.
int latestSchemaVersion();

/// The version of the tables in the connection's schema: 0 when the program's tables are not there yet.
/// Throws StorageError.
int schemaVersion(PgConnection& c);

/// Takes every step above the schema's version as the schema's owner, each in a transaction of its own
/// with its version recorded, under a lock only the owner may take. Throws StorageError (the failed
/// step leaves nothing behind), also for a login that is no member of the schema's owner.
void migrate(PgConnection& c);

/// Whether the connection's login is a member of the role that owns the schema (may take the steps).
bool isSchemaOwner(PgConnection& c);

/// Whether the connection's role may change the data sets (an editor), or only read them.
bool canWrite(PgConnection& c);

/// The name of a column of `table` as the program spells it ("Model" for the server's model), or the
/// name itself for a column the program does not know. The server folds unquoted names to lower case.
QString programColumnName(const QString& table, const QString& serverName);

} // namespace storage::pg
