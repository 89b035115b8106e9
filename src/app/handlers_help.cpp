// The menu's guide (F1) and language choice.
#include <QAction>
#include <QMenu>

#include "UnitGlavn.h"
#include "helpwindow.h"
#include "language.h"
#include "messageservice.h"
#include "programsettings.h"

void TFormGlavn::wireHelpAndLanguage()
{
    for (QAction* a : m_menus.language->actions())
        connect(a, &QAction::triggered, this, [this, a] { ЯзыкClick(*lang::parse(a->data().toString())); });
    // F1 wherever the focus is in the window.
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
    if (const Outcome<void> stored = lang::store(language); !stored) {
        const QString kept = lang::code(lang::stored());
        for (QAction* a : m_menus.language->actions())
            a->setChecked(a->data().toString() == kept);
        Message_Glav().showFailure(stored.failure().told(
            tr("Не удалось сохранить выбор языка в файле настроек %1.").arg(settings::fileName())));
        return;
    }
    // Said in both languages: the user has just chosen the one he reads.
    Message_Glav().show(QStringLiteral("Язык программы сменится при следующем запуске.\n"
                                       "The program's language changes at its next start."),
                        MessageService::Type::Information);
}
