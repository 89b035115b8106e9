#pragma once
// What the command-line calculator prints for a set: a table in the program's language with the numbers
// as the window shows them (the language's number formats of the window), or one JSON object with the
// numbers in full (the same in every language).

#include <QJsonObject>
#include <QString>

struct SetRun;

/// The set as a JSON object (keys and units: the README's section on kardval-calc). Numbers in full
/// double precision; a value that is not finite (a zero divisor) is null. Parts left out carry their
/// reason as a text: "critical" is "not stored", "permissible" "no curve" without a database.
QJsonObject jsonOfRun(const SetRun& run);

/// The set as a block of the text table, ending with a newline.
QString textOfRun(const SetRun& run);
