// Changes the password of an existing database file <runtime-folder>/Data/DB_KardVal.mdb: opens it
// with the password setting, encrypts it with the new password read from standard input (typed
// twice at a terminal, without echo), checks that the file opens with it, then stores it as the
// setting. The password never appears on the command line or in any output.
//   kardval-password [--lang en|ru] <runtime-folder>

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "database.h"
#include "language.h"
#include "programsettings.h"

namespace {

/// The context of this tool's messages for translation: KardvalPassword::tr("…").
class KardvalPassword {
    Q_DECLARE_TR_FUNCTIONS(KardvalPassword)
};

/// A line of standard input; at a terminal the typing is not shown.
QString readSecret(const QString& prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "%s", prompt.toUtf8().constData());
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    QString text = QString::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    settings::setProgramNames(app);
    QTextStream err(stderr);
    // The messages in the program's language: `--lang` or the stored choice.
    for (const QString& said : lang::applyChosen(app.arguments()))
        err << said << "\n";
    const QStringList args = lang::withoutLanguageOption(app.arguments());
    if (args.size() != 2) {
        err << "usage: kardval-password [--lang en|ru] <runtime-folder>   (the new password is read from standard input)\n";
        return 2;
    }
    const QString path = Database::fileIn(args[1]);
    Database db;
    if (const Outcome<void> opened = db.open(path, databasePassword()); !opened) {
        err << KardvalPassword::tr("Не удалось открыть %1: %2")
                   .arg(QDir::toNativeSeparators(path), opened.failure().text)
            << "\n";
        return 1;
    }
    const QString first = readSecret(KardvalPassword::tr("Новый пароль: "));
    if (isatty(STDIN_FILENO) && readSecret(KardvalPassword::tr("Ещё раз: ")) != first) {
        err << KardvalPassword::tr("Пароли не совпадают; файл не изменён.") << "\n";
        return 1;
    }
    if (first.isEmpty()) {
        err << KardvalPassword::tr("Пустой пароль не принимается; файл не изменён.") << "\n";
        return 1;
    }
    if (const Outcome<void> rekeyed = db.rekey(first); !rekeyed) {
        err << KardvalPassword::tr("Пароль не изменён: %1").arg(rekeyed.failure().text) << "\n";
        return 1;
    }
    db.close();
    Database check;
    if (const Outcome<void> opened = check.open(path, first); !opened) {
        err << KardvalPassword::tr("Файл не открывается новым паролем: %1").arg(opened.failure().text)
            << "\n";
        return 1;
    }
    check.close();
    if (!setDatabasePassword(first)) {
        err << KardvalPassword::tr(
                   "Файл зашифрован новым паролем, но настройка не записана: впишите его в %1 (%2).")
                   .arg(settings::fileName(), QString::fromLatin1(settings::keys::DatabasePassword.name))
            << "\n";
        return 1;
    }
    err << KardvalPassword::tr("Пароль базы данных изменён.") << "\n";
    return 0;
}
