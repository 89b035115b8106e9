#pragma once
// Tab_WE as the velocity run leaves it: every row replaced by the run's, in one transaction.

#include <vector>

#include "angularvelocity.h"

class Database;
class RecordSet;

/// The extremes of the rewritten table, as its aggregate queries give them.
struct VelocityExtremes {
    double Wmax = 0, Wmin = 0, Emax = 0, Emin = 0;
};

/// Takes the file's write lock, empties Tab_WE of every row (also rows another program wrote), writes
/// `rows`, reads the four extremes through `aggregates` (the aggregate record set) and commits. On any
/// failure the transaction is rolled back, so the table holds the old rows or the new ones, never a
/// mix, and StorageError is thrown (isBusy() when another program kept the file locked).
VelocityExtremes ReplaceVelocityTable(Database& db, RecordSet& aggregates,
                                      const std::vector<VelocityRow>& rows);
