#pragma once
// kardval-db's parts that do not depend on the command line: a server's address read from its URL,
// the copy of the data sets and the permissible-angle curve from one database to another, and how
// names read from a database are printed.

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

/// Text as kardval-db prints it, safe on a terminal: control characters (C0 and DEL as \xHH, C1 as
/// \u00HH) and the other code points that draw nothing or move the text (format characters such as
/// U+202E, line and paragraph separators, private-use, unassigned) written out as \uHHHH or
/// \UHHHHHHHH, and each byte that is no part of valid UTF-8 as \xHH. Everything else, a backslash too,
/// stays as it is, so that text already made printable comes out the same.
QString printable(const QByteArray& utf8);
QString printable(const QString& text);

/// A data set's name (its bytes as stored) for a message: printable(), in «».
QString shownName(const QByteArray& utf8);
QString shownName(const QString& name);

/// Shown names (or entries that start with one) for a message: the first 20 joined with ", ", then
/// "… и ещё N" for the rest, so that a clash of thousands of sets stays a short line.
QString shownList(const QStringList& entries);

/// A command-line argument quoted back in a message: printable(), and from a text that may be a
/// mistyped server URL (a ':' before an '@') everything from that ':' to the last '@' left out, as it
/// may be a password.
QString shownArgument(const QString& text);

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
/// the target's rows of those names and its curve are replaced. Refused whatever `replace` says: a set
/// whose name the target could not hold as it is (a NUL character or bytes that are no UTF-8, as the file
/// stores them), and a set or a curve holding an infinite or undefined value (Infinity, NaN). Nothing is
/// written when anything is refused (outcome.refusals names the sets, columns and clashes). On a server
/// the rows go a few hundred to a statement. Throws StorageError on a failure of either database (the
/// target's transaction rolled back).
CopyOutcome copyData(Database& from, Database& to, bool replace);

/// The built-in seed's tables without its rows: a new file for a copy holds only what was copied.
QString emptyTablesSeed();
