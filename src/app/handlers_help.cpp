// The menu's guide (F1) and language choice.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "UnitGlavn.h"
#include "helpwindow.h"
#include "language.h"
#include "messageservice.h"
#include "programsettings.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"

void TFormGlavn::wireHelpAndLanguage()
{
    // Named in both languages, so a user who cannot read the one shown still finds it.
    QMenu* language = menuBar()->addMenu(QStringLiteral("Язык / Language"));
    language->setObjectName(QStringLiteral("МенюЯзык"));
    m_menus.language = language;
    auto* group = new QActionGroup(language);
    // The language the window speaks is ticked: a run with --lang speaks another than the one stored.
    const lang::Language shown = lang::current();
    for (const auto& [name, text, l] : {std::tuple{"ЯзыкРусский", "Русский", lang::Language::Russian},
                                        std::tuple{"ЯзыкEnglish", "English", lang::Language::English}}) {
        QAction* a = language->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        a->setChecked(l == shown);
        a->setData(lang::code(l));
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, l = l] { ЯзыкClick(l); });
    }

    m_menus.help = menuBar()->addAction(tr("Справка"));
    m_menus.help->setObjectName(QStringLiteral("Справка"));
    m_menus.help->setShortcut(QKeySequence::HelpContents);
    m_menus.help->setShortcutContext(Qt::WindowShortcut);
    addAction(m_menus.help);
    connect(m_menus.help, &QAction::triggered, this, [this] { СправкаClick(); });
}

QString TFormGlavn::helpSection() const
{
    const WindowPage* page = m_mainPanel->isHidden() ? nullptr : m_tabs.shown(); // none before connecting
    return page ? page->helpSection() : QStringLiteral("start");
}

void TFormGlavn::СправкаClick()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showSection(helpSection());
}

void TFormGlavn::ЯзыкClick(lang::Language language)
{
    if (language == lang::stored())
        return;
    if (!lang::store(language)) {
        const QString kept = lang::code(lang::stored());
        for (QAction* a : m_menus.language->actions())
            a->setChecked(a->data().toString() == kept);
        Message_Glav().show(
            tr("Не удалось сохранить выбор языка в файле настроек %1.").arg(settings::fileName()),
            MessageService::Type::Error);
        return;
    }
    // Said in both languages: the user has just chosen the one he reads.
    Message_Glav().show(QStringLiteral("Язык программы сменится при следующем запуске.\n"
                                       "The program's language changes at its next start."),
                        MessageService::Type::Information);
}
