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

bool readOptions(const QStringList& args, const OptionSpec& spec, QString* error)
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
        if (QString* target = find(spec.valued, name)) {
            if (!target->isNull()) {
                *error = spec.duplicate.arg(name);
                return false;
            }
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    *error = spec.missingValue.arg(name);
                    return false;
                }
                value = args[++i];
            }
            // An empty value stays distinguishable from a missing option.
            *target = value.isNull() ? QStringLiteral("") : value;
            continue;
        }
        if (bool* flag = find(spec.flags, name); flag && !inlineValue) {
            *flag = true;
            continue;
        }
        for (const auto& [option, message] : spec.refused)
            if (option == name) {
                *error = message;
                return false;
            }
        if (spec.command && spec.command->isNull() && !name.startsWith(QLatin1Char('-'))) {
            *spec.command = args[i];
            continue;
        }
        *error = spec.unknown.arg(spec.shown ? spec.shown(args[i]) : args[i]);
        return false;
    }
    return true;
}

} // namespace cli
