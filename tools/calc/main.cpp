// kardval-calc: the window's calculations for stored data sets, run from a script. What it does, its
// options and its exit status are in its manual page (packaging/man/pages.txt), which is also its --help
// (with a Russian copy beside it there for the Russian --help).
//   kardval-calc --folder RUNTIME_FOLDER --set NAME [--json] [--password-stdin] [--lang en|ru]
//   kardval-calc --folder RUNTIME_FOLDER --all [--json] [--password-stdin] [--lang en|ru]
//   kardval-calc --input FILE.json [--folder RUNTIME_FOLDER] [--json] [--password-stdin] [--lang en|ru]
//   kardval-calc --line FILE.json [--json] [--lang en|ru]

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysissettings.h"
#include "calchelp.h"
#include "database.h"
#include "language.h"
#include "lineoutput.h"
#include "linerun.h"
#include "options.h"
#include "output.h"
#include "programsettings.h"
#include "setrun.h"

namespace {

enum ExitStatus { AllOk = 0, SomeNo = 1, Failed = 2 };

struct Options {
    QString folder; // null when not given
    QString set;
    QString input;
    QString line;
    bool all = false;
    bool json = false;
    bool passwordStdin = false;
    bool help = false;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

/// Reads the command line (without --lang) into `o`; false with the cause in `error`.
bool parseOptions(const QStringList& args, Options& o, QString& error)
{
    cli::OptionTable table;
    table.valued = {{QStringLiteral("--folder"), &o.folder},
                    {QStringLiteral("--set"), &o.set},
                    {QStringLiteral("--input"), &o.input},
                    {QStringLiteral("--line"), &o.line}};
    table.flags = {{QStringLiteral("--all"), &o.all},
                   {QStringLiteral("--json"), &o.json},
                   {QStringLiteral("--password-stdin"), &o.passwordStdin},
                   {QStringLiteral("--help"), &o.help}};
    table.duplicate = KardvalCalc::tr("Параметр %1 указан дважды");
    table.missingValue = KardvalCalc::tr("После %1 нужно значение (справка: kardval-calc --help)");
    table.unknown = KardvalCalc::tr("Неизвестный параметр «%1» (справка: kardval-calc --help)");
    table.refused = {{QStringLiteral("--password"),
                      KardvalCalc::tr("Пароль в командной строке не принимается: он берётся из настройки "
                                      "программы или со стандартного ввода (--password-stdin)")}};
    if (!cli::readOptions(args.mid(1), table, &error))
        return false;
    if (o.help)
        return true;
    const int sources = int(!o.set.isNull()) + int(o.all) + int(!o.input.isNull()) + int(!o.line.isNull());
    if (sources != 1) {
        error = sources == 0
                    ? KardvalCalc::tr("Не указано, что считать: --set NAME, --all, --input FILE.json или "
                                      "--line FILE.json (справка: kardval-calc --help)")
                    : KardvalCalc::tr("--set, --all, --input и --line исключают друг друга (справка: "
                                      "kardval-calc --help)");
        return false;
    }
    if (!o.line.isNull()) {
        // The line's file holds everything its run reads: no database, no limits from the settings.
        if (!o.folder.isNull() || o.passwordStdin) {
            error = KardvalCalc::tr("С --line база данных не читается: --folder и --password-stdin не "
                                    "указываются (справка: kardval-calc --help)");
            return false;
        }
        return true;
    }
    if (o.input.isNull() && o.folder.isNull()) {
        error = KardvalCalc::tr(
            "Для --set и --all нужна папка программы с базой данных: --folder RUNTIME_FOLDER");
        return false;
    }
    return true;
}

/// The first line of standard input, without its line end.
QString readPasswordLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString password = QString::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return password;
}

int fail(QString message)
{
    message.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "kardval-calc: %s\n", message.toUtf8().constData());
    return Failed;
}

/// Every set's run, in the sets' order. The sets are independent and the drive line's phase search
/// takes most of the time, so they are shared out among the processor's cores.
std::vector<SetRun> runAll(const std::vector<NamedDataSet>& sets,
                           const std::vector<TPointInterseption>* curve, const DrivelineLimits& limits)
{
    std::vector<SetRun> runs(sets.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < sets.size(); i = next++)
            runs[i] = runDataSet(sets[i], curve, limits);
    };
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), sets.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return runs;
}

void write(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

/// The line of `path` and its sections: printed, and the exit status of its verdicts.
int runLineFile(const QString& path, bool json)
{
    LineFile file;
    LineRun run;
    QString error;
    if (!readLineFile(path, file, &error) || !runLine(file, run, &error))
        return fail(error);
    if (json)
        write(QJsonDocument(jsonOfLine(run)).toJson(QJsonDocument::Indented));
    else
        write(textOfLine(run).toUtf8());
    std::fflush(stdout);
    for (const Verdict& v : verdictsOfLine(run))
        if (!v.ok)
            return SomeNo;
    return AllOk;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    // The language as the program's: `--lang` or the stored choice (Russian by default). It sets the
    // numbers' decimal separator, the texts of the table and of the messages, and Qt's own texts in
    // them (a file's system error, a JSON syntax error); set names are compared and ordered as the
    // window's list does in that language.
    for (const QString& said : lang::applyChosen(QCoreApplication::arguments()))
        std::fprintf(stderr, "kardval-calc: %s\n", said.toUtf8().constData());

    Options o;
    QString error;
    if (!parseOptions(lang::withoutLanguageOption(QCoreApplication::arguments()), o, error))
        return fail(error);
    if (o.help) {
        // The help speaks the run's language, and names the program where it runs from (the manual
        // page names it where the package installs it).
        QString help =
            QString::fromUtf8(lang::current() == lang::Language::Russian ? kCalcHelpRu : kCalcHelp);
        help.replace(QString::fromUtf8(kCalcHelpProgram), native(QCoreApplication::applicationFilePath()));
        write(help.toUtf8());
        return AllOk;
    }

    if (!o.line.isNull())
        return runLineFile(o.line, o.json);

    std::vector<NamedDataSet> sets;
    if (!o.input.isNull()) {
        NamedDataSet set;
        if (!readInputFile(o.input, set, &error))
            return fail(error);
        sets.push_back(set);
    }

    std::optional<std::vector<TPointInterseption>> curve;
    if (!o.folder.isNull()) {
        if (!QFileInfo(o.folder).isDir())
            return fail(KardvalCalc::tr("Папка программы не найдена: %1").arg(native(o.folder)));
        const QString path = Database::fileIn(o.folder);
        Database db;
        // Read-only: the file stays byte for byte as it was, whatever runs here.
        if (const Outcome<void> opened =
                db.open(path, o.passwordStdin ? readPasswordLine() : databasePassword(), Database::ReadOnly);
            !opened)
            return fail(
                KardvalCalc::tr("База данных %1 не открыта: %2").arg(native(path), opened.failure().text));
        try {
            curve = readCurve(db);
            if (o.all) {
                sets = readDataSets(db);
            } else if (!o.set.isNull()) {
                std::optional<NamedDataSet> found = findDataSet(db, o.set);
                if (!found)
                    return fail(KardvalCalc::tr("Набор исходных данных «%1» не найден в базе %2")
                                    .arg(o.set, native(path)));
                sets.push_back(*found);
            }
        } catch (const StorageError& e) {
            return fail(KardvalCalc::tr("База данных %1 не прочитана: %2")
                            .arg(native(path), QString::fromUtf8(e.what())));
        }
    }

    const DrivelineLimits limits = storedDrivelineLimits();
    const std::vector<SetRun> runs = runAll(sets, curve ? &*curve : nullptr, limits);
    bool anyNo = false;
    bool anyError = false;
    for (const SetRun& run : runs) {
        if (!run.error.isEmpty()) {
            anyError = true;
            fail(KardvalCalc::tr("Набор «%1» не рассчитан до конца: %2").arg(run.name, run.error));
        }
        for (const Verdict& v : verdictsOf(run))
            anyNo = anyNo || !v.ok;
        if (o.json) {
            // One object; with --all one a line (JSON Lines).
            write(QJsonDocument(jsonOfRun(run))
                      .toJson(o.all ? QJsonDocument::Compact : QJsonDocument::Indented));
            if (o.all)
                write("\n");
        } else {
            if (&run != &runs.front())
                write("\n");
            write(textOfRun(run).toUtf8());
        }
    }
    std::fflush(stdout);
    return anyError ? Failed : anyNo ? SomeNo : AllOk;
}
