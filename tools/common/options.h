#pragma once
// The command line of the program's tools: options with a value (`--name value` or `--name=value`),
// flags (`--name`) and, for a tool with commands, the command word. Each tool names its options and
// words its own messages; the reader fills the tool's fields and picks the message that applies.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace cli {

/// What a tool accepts and what it says when the command line is wrong. Option names are written whole,
/// with their dashes ("--folder").
struct OptionTable {
    std::vector<std::pair<QString, QString*>> valued; // left null unless given; "" when given empty
    std::vector<std::pair<QString, bool*>> flags;     // a flag given twice is still the flag
    QString* command = nullptr; // when set, the first word not starting with '-' (kept as given)
    // The messages, each with %1: the option's name (a valued option given twice, one last without its
    // value) or the argument as `shown` gives it (an unknown option, a flag given a value, a second
    // word).
    QString duplicate;
    QString missingValue;
    QString unknown;
    std::function<QString(const QString&)> shown; // the argument as is when not set
    // Options refused with a message of their own, e.g. a password on the command line.
    std::vector<std::pair<QString, QString>> refused;
};

/// Reads `args` (the arguments after the program's name) into the table's fields, left to right. False
/// at the first argument that does not fit, with the table's message for it in *error.
bool readOptions(const QStringList& args, const OptionTable& table, QString* error);

} // namespace cli
