#include "options.h"

namespace cli {

namespace {

template <class T> T* find(const std::vector<std::pair<QString, T*>>& options, const QString& name)
{
    for (const auto& [option, target] : options)
        if (option == name)
            return target;
    return nullptr;
}

} // namespace

bool readOptions(const QStringList& args, const OptionTable& table, QString* error)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        bool inlineValue = false;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (name.startsWith(QStringLiteral("--")) && equals > 2) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            inlineValue = true;
        }
        if (QString* target = find(table.valued, name)) {
            if (!target->isNull()) {
                *error = table.duplicate.arg(name);
                return false;
            }
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    *error = table.missingValue.arg(name);
                    return false;
                }
                value = args[++i];
            }
            // An empty value stays distinguishable from a missing option.
            *target = value.isNull() ? QStringLiteral("") : value;
            continue;
        }
        if (bool* flag = find(table.flags, name); flag && !inlineValue) {
            *flag = true;
            continue;
        }
        for (const auto& [option, message] : table.refused)
            if (option == name) {
                *error = message;
                return false;
            }
        if (table.command && table.command->isNull() && !name.startsWith(QLatin1Char('-'))) {
            *table.command = args[i];
            continue;
        }
        *error = table.unknown.arg(table.shown ? table.shown(args[i]) : args[i]);
        return false;
    }
    return true;
}

} // namespace cli
