#pragma once
// kardval-db's parts that do not depend on the command line: a server's address read from its URL,
// and the copy of the data sets and the permissible-angle curve from one database to another.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

#include "pgconnection.h"

class Database;

/// The context of kardval-db's texts for translation: KardvalDb::tr("…").
class KardvalDb {
    Q_DECLARE_TR_FUNCTIONS(KardvalDb)
};

/// Whether `text` is meant as a server's URL (postgresql:// or postgres://) rather than a folder.
bool looksLikeServerUrl(const QString& text);

/// Reads postgresql://USER@HOST[:PORT]/DATABASE?sslrootcert=CAFILE[&schema=SCHEMA] (percent-encoding
/// decoded). Nothing, with the Russian cause in *error, for any other form: a password in the URL, a
/// missing user, host, database or CA file, a bad port, an unknown or repeated parameter, a schema name
/// that is not a plain lower-case identifier.
std::optional<ServerAddress> parseServerUrl(const QString& url, QString* error);

/// What a copy did, or why it refused.
struct CopyOutcome {
    bool done = false;
    QStringList refusals; ///< why nothing was written (clashing names, a differing curve), in Russian
    int setsCopied = 0;   ///< data set rows written to the target
    int setsReplaced = 0; ///< the target's rows that those replaced (removed)
    bool curveCopied = false;
    bool curveEqual = false; ///< the target's curve was already the source's
};

/// Copies every data set (by name) and the permissible-angle curve of `from` into `to` in one
/// transaction of `to`: whole or nothing. A name the target holds already (letter case ignored, Cyrillic
/// too) is refused, and so is a curve that differs from the target's non-empty one, unless `replace`: then
/// the target's rows of those names and its curve are replaced. Nothing is written when anything is refused
/// (outcome.refusals names why). Throws StorageError on a failure of either database (the target's
/// transaction rolled back).
CopyOutcome copyData(Database& from, Database& to, bool replace);

/// The built-in seed's tables without its rows: a new file for a copy holds only what was copied.
QString emptyTablesSeed();
