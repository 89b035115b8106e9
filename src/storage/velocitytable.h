#pragma once
// Tab_WE as the velocity run leaves it: every row replaced by the run's, in one transaction.
// On a file opened read-only, and on a server, the run's rows go to a TEMP Tab_WE of the connection
// instead.

#include <vector>

#include "angularvelocity.h"

class Database;
class RecordSet;

/// The extremes of the rewritten table, as its aggregate queries give them.
/// Takes the file's write lock (none on a file opened read-only, where Tab_WE is the TEMP one), empties
/// Tab_WE of every row (also rows another program wrote), writes `rows`, reads the four extremes through
/// `aggregates` (the aggregate record set) and commits. On any failure the transaction is rolled back, so the
/// table holds the old rows or the new ones, never a mix, and StorageError is thrown (isBusy() when another
/// program kept the file locked).
VelocityExtremes ReplaceVelocityTable(Database& db, RecordSet& aggregates,
                                      const std::vector<VelocityRow>& rows);

/// For a file opened read-only, and for every connection to a server: makes a TEMP table Tab_WE with the
/// file's columns on `db`'s connection. Unqualified, the name then finds it before the file's table, so the
/// velocity run and its queries work on it unchanged; its rows go when the connection closes. Throws
/// StorageError.
void CreateTempVelocityTable(Database& db);
