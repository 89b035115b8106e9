#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>

#include "UnitGlavn.h"
#include "UnitZastavka.h"
#include "Unit_o_prilojenii.h"
#include "language.h"
#include "programsettings.h"

void installFonts()
{
    // Wine ships Tahoma (with Cyrillic) outside fontconfig's directories. Only the regular face is
    // added: Wine's bold face (tahomabd.ttf) draws regular-weight outlines on bold advances, so its
    // captions came out thin with gaps inside words. Without it, a bold Tahoma is the regular face
    // emboldened by the font engine: visibly bold, evenly spaced, still Tahoma in the named size.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
    // Metric-compatible stand-ins for the fonts the forms name.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
}

bool TrySetStyle(QApplication& app, const char* name)
{
    if (QString::fromLatin1(name) != QLatin1String("Windows10 Blue"))
        return false;
    QFile qss(QStringLiteral(":/style/windows10blue.qss"));
    if (!qss.open(QIODevice::ReadOnly))
        return false;
    app.setStyle(QStringLiteral("Fusion"));
    app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    return true;
}

namespace {
/// Errors that no handler catches are shown in an error box with their own text, and the program
/// goes on. The box is the main window's message service, once there is one.
class KardValApplication : public QApplication {
public:
    using QApplication::QApplication;
    QPointer<TFormGlavn> mainWindow;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            if (mainWindow)
                mainWindow->Message_Glav().show(QString::fromUtf8(e.what()), MessageService::Type::Error);
            else
                qCritical("%s", e.what());
        }
        return false;
    }
};
} // namespace

ProgramWindows::ProgramWindows(bool styled, std::unique_ptr<MessageService> messages)
{
    splash.holdTicks();
    main = std::make_unique<TFormGlavn>(nullptr, std::move(messages));
    about = std::make_unique<TForm_o_prilojenii>();
    splash.setMainWindow(main.get());
    main->setCompanions(&splash, about.get());
    if (!styled)
        main->Message_Glav().show(QCoreApplication::translate(
                                      "ProgramWindows", "Не удалось применить оформление «Windows10 Blue»."),
                                  MessageService::Type::Error);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        main->adjustSize();
        main->move(screen->availableGeometry().center() - main->rect().center());
    }
}

void ProgramWindows::start()
{
    splash.show();
    splash.releaseTicks();
}

int runApplication(int argc, char* argv[])
{
    KardValApplication app(argc, argv);
    settings::setProgramNames(app);
    app.setQuitOnLastWindowClosed(false);
    installFonts();
    // Russian whatever the system's language, unless English is chosen (the menu's setting, or
    // `--lang` for this run); Qt's own dialogs follow.
    const QStringList languageSaid = lang::applyChosen(QCoreApplication::arguments());
    const bool styled = TrySetStyle(app, "Windows10 Blue");

    // The launcher's first start failed (no space, an unwritable home): only its reason is shown,
    // in the program's own message box, for a user who started it from the menu.
    const QStringList args = lang::withoutLanguageOption(QCoreApplication::arguments());
    if (args.size() == 3 && args.at(1) == QLatin1String("--show-start-failure")) {
        DialogMessageService(nullptr).show(args.at(2), MessageService::Type::Error, {});
        return 1;
    }

    // The splash is created first and is the main form: when it closes, the program ends.
    ProgramWindows windows(styled);
    app.mainWindow = windows.main.get();
    for (const QString& error : languageSaid)
        windows.main->Message_Glav().show(error, MessageService::Type::Error);
    QObject::connect(&windows.splash, &TFarmZastavka::closed, &app, &QApplication::quit);
    windows.start();
    return app.exec();
}
