#pragma once
// A data set through every calculation of the window's scheme-1 run, with the window's defaults, and
// where the sets come from: the database (opened read-only) or a JSON file of the same columns.

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

#include "calculationsession.h"
#include "dataset.h"
#include "driveline.h"

class Database;

/// The context of the calculator's texts for translation: KardvalCalc::tr("…").
class KardvalCalc {
    Q_DECLARE_TR_FUNCTIONS(KardvalCalc)
};

/// A data set's name and its values.
struct NamedDataSet {
    QString name;
    DataSetValues values;
};

/// The results of one set, kept as the window's session keeps them. A non-empty error says why the
/// run stopped; the parts done before it are marked done.
/// The drive line of both joints as the analysis tab takes it from a scheme-1 run (phase 0).
struct TwoJointRun {
    bool done = false;
    DrivelineInput input;
    DrivelineLimits limits;
    DrivelineResult result;
    DrivelineVerdicts verdicts;
};

struct SetRun {
    QString name;
    DataSetValues stored;       // as read, before the resultant angles replaced the joint angles
    CalculationSession session; // angles, permissible, forces, velocity (critical: not stored)
    TwoJointRun driveline;
    QString error;
};

/// Runs the set as the window does after choosing it in scheme 1: the angles and their checks, the
/// permissible angle on `curve` (left out when null), the forces, the velocity over the tab's default
/// interval, and the drive line of both joints at phase 0 against `limits`. Never throws.
SetRun runDataSet(const NamedDataSet& set, const std::vector<TPointInterseption>* curve,
                  const DrivelineLimits& limits);

/// One check of a run: its JSON key, its text and whether it passed.
struct Verdict {
    const char* key;
    QString title;
    bool ok;
};
/// The checks the run got to, in the order the window shows them.
std::vector<Verdict> verdictsOf(const SetRun& run);

/// Every stored data set in the order of the window's list (by name, letter case ignored). Throws
/// StorageError.
std::vector<NamedDataSet> readDataSets(Database& db);
/// The first stored set (in the list's order) of exactly that name, letter case ignored (Cyrillic
/// too), as the window's list finds it; nothing when none. Throws StorageError.
std::optional<NamedDataSet> findDataSet(Database& db, const QString& name);
/// The permissible-angle curve in the table's order (the window's grid order, by speed). Throws
/// StorageError.
std::vector<TPointInterseption> readCurve(Database& db);

/// Reads one data set from a JSON object whose keys are Tab_Dannye's twenty value columns (each a
/// number) and optionally "Model", the set's name (else the file's base name). Any other key, a missing
/// column or a value that is no number is refused: false, with the Russian cause in *error.
bool readInputFile(const QString& path, NamedDataSet& set, QString* error);
