// kardval-db: the team database's command-line tool. `copy` copies the data sets and the
// permissible-angle curve between the program's file and a server, either way; `migrate` makes or
// upgrades the program's tables on a server (the administrator's step). Its options and exit
// status are in its manual page (packaging/man/pages.txt), which is also its --help.
//   kardval-db copy --from RUNTIME_FOLDER --to SERVER_URL [--replace]
//                   [--password-stdin | --password-from-env] [--lang en|ru]
//   kardval-db copy --from SERVER_URL --to RUNTIME_FOLDER [--replace]
//                   [--password-stdin | --password-from-env] [--lang en|ru]

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "database.h"
#include "dbcopy.h"
#include "dbhelp.h"
#include "language.h"
#include "options.h"
#include "programsettings.h"

namespace {

enum ExitStatus { Ok = 0, Refused = 1, Usage = 2 };

struct Options {
    QString command;
    QString from;
    QString to;
    bool replace = false;
    bool passwordStdin = false;
    bool passwordFromEnv = false;
    bool help = false;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void say(QString message)
{
    // One line (libpq's texts break theirs and indent with a tab); whatever else a database's or the
    // server's text may hold is written out, not sent to the terminal.
    for (const char blank : {'\n', '\r', '\t'})
        message.replace(QLatin1Char(blank), QLatin1Char(' '));
    std::fprintf(stderr, "kardval-db: %s\n", printable(message).toUtf8().constData());
}

int fail(const QString& message, ExitStatus status = Refused)
{
    say(message);
    return status;
}

/// Reads the command line (without --lang) into `o`; false with the cause in `error`.
bool parseOptions(const QStringList& args, Options& o, QString& error)
{
    cli::OptionTable table;
    table.valued = {{QStringLiteral("--from"), &o.from}, {QStringLiteral("--to"), &o.to}};
    table.flags = {{QStringLiteral("--replace"), &o.replace},
                   {QStringLiteral("--password-stdin"), &o.passwordStdin},
                   {QStringLiteral("--password-from-env"), &o.passwordFromEnv},
                   {QStringLiteral("--help"), &o.help}};
    table.command = &o.command;
    table.duplicate = KardvalDb::tr("Параметр %1 указан дважды");
    table.missingValue = KardvalDb::tr("После %1 нужно значение (справка: kardval-db --help)");
    table.unknown = KardvalDb::tr("Неизвестный параметр «%1» (справка: kardval-db --help)");
    table.shown = shownArgument;
    table.refused = {{QStringLiteral("--password"),
                      KardvalDb::tr("Пароль в командной строке не принимается: он вводится с терминала или "
                                    "со стандартного ввода (--password-stdin)")}};
    if (!cli::readOptions(args.mid(1), table, &error))
        return false;
    if (o.help)
        return true;
    if (o.command != QLatin1String("copy") && o.command != QLatin1String("migrate")) {
        error =
            o.command.isNull()
                ? KardvalDb::tr("Не указана команда: kardval-db copy … (справка: kardval-db --help)")
                : KardvalDb::tr("Неизвестная команда «%1»: есть copy и migrate (справка: kardval-db --help)")
                      .arg(shownArgument(o.command));
        return false;
    }
    if (o.passwordStdin && o.passwordFromEnv) {
        error = KardvalDb::tr("--password-stdin и --password-from-env вместе не указываются: пароль "
                              "берётся либо со стандартного ввода, либо из окружения");
        return false;
    }
    if (o.command == QLatin1String("migrate")) {
        if (!o.from.isNull() || o.replace || o.to.isEmpty() || !looksLikeServerUrl(o.to)) {
            error = KardvalDb::tr("Команде migrate нужен только --to с адресом сервера postgresql://… "
                                  "(справка: kardval-db --help)");
            return false;
        }
        return true;
    }
    if (o.from.isEmpty() || o.to.isEmpty()) {
        error = KardvalDb::tr(
            "Нужны --from и --to: папка программы и адрес сервера (справка: kardval-db --help)");
        return false;
    }
    if (looksLikeServerUrl(o.from) == looksLikeServerUrl(o.to)) {
        error =
            KardvalDb::tr("Копировать можно только между папкой программы и сервером: одно из --from и --to "
                          "— папка, другое — адрес postgresql://…");
        return false;
    }
    return true;
}

/// Removes the line end (and a carriage return) and wipes the bytes read.
QString takeLine(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString text = QString::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

/// The server's password: the first line of standard input, or asked on the terminal without echo.
/// Nothing when there is no terminal to ask on.
std::optional<QString> serverPassword(bool fromStdin, const ServerAddress& a)
{
    std::string line;
    if (fromStdin) {
        std::getline(std::cin, line);
        return takeLine(line);
    }
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty)
        return std::nullopt;
    const int fd = fileno(tty);
    termios saved{};
    const bool haveTerminal = tcgetattr(fd, &saved) == 0;
    if (haveTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    const QByteArray prompt = KardvalDb::tr("Пароль пользователя %1 на сервере %2: ")
                                  .arg(printable(a.user), printable(a.host))
                                  .toUtf8();
    std::fputs(prompt.constData(), tty);
    std::fflush(tty);
    char buffer[1024];
    const bool read = std::fgets(buffer, sizeof buffer, tty) != nullptr;
    if (read)
        line = buffer;
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    if (haveTerminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    std::fputs("\n", tty);
    std::fclose(tty);
    if (!read)
        return std::nullopt;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return takeLine(line);
}

/// The program's tables on the server made or brought up to the newest version, as the schema's
/// owner (the login must be a member of it).
int migrate(const Options& o)
{
    QString error;
    std::optional<ServerAddress> address = parseServerUrl(o.to, &error);
    if (!address)
        return fail(error, Usage);
    address->passwordFromEnvironment = o.passwordFromEnv;
    const std::optional<QString> password =
        o.passwordFromEnv ? std::optional<QString>(QString()) : serverPassword(o.passwordStdin, *address);
    if (!password)
        return fail(
            KardvalDb::tr("Пароль сервера не введён: нет терминала (пароль можно подать на стандартный "
                          "ввод с --password-stdin)"));
    const Outcome<Database::Migrated> migrated = Database::migrateServer(*address, *password);
    if (!migrated)
        return fail(KardvalDb::tr("Таблицы на сервере %1 не обновлены: %2")
                        .arg(address->host, migrated.failure().text));
    const int before = migrated.value().before;
    const int after = migrated.value().after;
    const QString done =
        before == after ? KardvalDb::tr("Таблицы программы в схеме «%1» уже версии %2: ничего не изменено")
                              .arg(address->schema)
                              .arg(after)
        : before == 0 ? KardvalDb::tr("Таблицы программы в схеме «%1» созданы: версия %2")
                            .arg(address->schema)
                            .arg(after)
                      : KardvalDb::tr("Таблицы программы в схеме «%1» обновлены с версии %2 до версии %3")
                            .arg(address->schema)
                            .arg(before)
                            .arg(after);
    std::printf("%s\n", done.toUtf8().constData());
    return Ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    for (const QString& said : lang::applyChosen(QCoreApplication::arguments()))
        say(said);

    Options o;
    QString error;
    if (!parseOptions(lang::withoutLanguageOption(QCoreApplication::arguments()), o, error))
        return fail(error, Usage);
    if (o.help) {
        std::fputs(kDbHelp, stdout);
        return Ok;
    }

    if (o.command == QLatin1String("migrate"))
        return migrate(o);

    const bool toServer = looksLikeServerUrl(o.to);
    const QString folder = toServer ? o.from : o.to;
    std::optional<ServerAddress> address = parseServerUrl(toServer ? o.to : o.from, &error);
    if (!address)
        return fail(error, Usage);
    address->passwordFromEnvironment = o.passwordFromEnv;
    if (!QFileInfo(folder).isDir())
        return fail(KardvalDb::tr("Папка программы не найдена: %1").arg(shownArgument(native(folder))));

    // A copy into a folder without a database makes a new file holding only what is copied; a copy
    // from such a folder has nothing to copy.
    const QString path = Database::fileIn(folder);
    bool madeFile = false;
    const bool hadDataFolder = QFileInfo(QFileInfo(path).absolutePath()).isDir();
    if (!QFileInfo::exists(path)) {
        if (toServer)
            return fail(
                KardvalDb::tr("В папке программы нет базы данных %1").arg(shownArgument(native(path))));
        if (const Outcome<void> made = Database::createFromSeed(path, databasePassword(), emptyTablesSeed());
            !made)
            return fail(KardvalDb::tr("База данных %1 не создана: %2")
                            .arg(shownArgument(native(path)), made.failure().text));
        madeFile = true;
    }
    const auto dropNewFile = [&] {
        if (!madeFile)
            return;
        QFile::remove(path);
        if (!hadDataFolder)
            QDir().rmdir(QFileInfo(path).absolutePath());
    };

    // With --password-from-env no password is asked: the connection leaves it to libpq's own rules.
    const std::optional<QString> password =
        o.passwordFromEnv ? std::optional<QString>(QString()) : serverPassword(o.passwordStdin, *address);
    if (!password) {
        dropNewFile();
        return fail(
            KardvalDb::tr("Пароль сервера не введён: нет терминала (пароль можно подать на стандартный "
                          "ввод с --password-stdin)"));
    }

    Database file;
    // Read-only when copying from the file: it stays byte for byte as it was.
    if (const Outcome<void> opened =
            file.open(path, databasePassword(), toServer ? Database::ReadOnly : Database::ReadWrite);
        !opened) {
        dropNewFile();
        return fail(KardvalDb::tr("База данных %1 не открыта: %2")
                        .arg(shownArgument(native(path)), opened.failure().text));
    }
    Database server;
    if (const Outcome<void> connected = server.openServer(*address, *password); !connected) {
        file.close();
        dropNewFile();
        return fail(KardvalDb::tr("Нет соединения с сервером %1: %2")
                        .arg(printable(address->host), connected.failure().text));
    }

    CopyOutcome outcome;
    try {
        outcome = toServer ? copyData(file, server, o.replace) : copyData(server, file, o.replace);
    } catch (const StorageError& e) {
        file.close();
        dropNewFile();
        return fail(KardvalDb::tr("Ничего не скопировано: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!outcome.done) {
        file.close();
        dropNewFile();
        for (const QString& refusal : outcome.refusals)
            say(refusal);
        return fail(KardvalDb::tr("Ничего не скопировано"));
    }
    const QString summary =
        outcome.curveCopied
            ? KardvalDb::tr("Скопировано наборов: %1 (заменено: %2); кривая допустимого угла скопирована")
            : KardvalDb::tr("Скопировано наборов: %1 (заменено: %2); кривая допустимого угла уже та же");
    std::printf("%s\n", summary.arg(outcome.setsCopied).arg(outcome.setsReplaced).toUtf8().constData());
    return Ok;
}
