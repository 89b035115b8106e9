// One key runs the calculation of the tab shown, so every calculation is reached from the keyboard
// even where the window is smaller than the screen it was laid out for.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include "UnitGlavn.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabvelocity.h"

void TFormGlavn::wireCalculateKey()
{
    const QKeySequence key(Qt::Key_F9);
    // The calculate button of each tab that has one.
    const std::pair<QWidget*, const char*> buttons[] = {{m_tabs.angles, "РасчитатьУгВар1"},
                                                        {m_tabs.velocity, "РасчитатьСкорУскВар1"},
                                                        {m_tabs.critical, "Rash_Kritih_chastotu"},
                                                        {m_tabs.analysis, "РассчитатьАнализ"}};
    for (const auto& [tab, name] : buttons) {
        auto* button = tab->findChild<QPushButton*>(QString::fromUtf8(name));
        const QString hint = tr("Рассчитать: %1").arg(key.toString(QKeySequence::NativeText));
        button->setToolTip(button->toolTip().isEmpty() ? hint : button->toolTip() + QLatin1Char('\n') + hint);
    }
    auto* calculate = new QAction(this);
    calculate->setObjectName(QStringLiteral("РасчётВкладки"));
    calculate->setShortcut(key);
    calculate->setShortcutContext(Qt::WindowShortcut);
    addAction(calculate);
    connect(calculate, &QAction::triggered, this, [this, buttons] {
        QWidget* shown = m_tabs.main->currentWidget() == m_tabs.var1 ? m_tabs.inner->currentWidget()
                                                                      : m_tabs.main->currentWidget();
        for (const auto& [tab, name] : buttons)
            if (tab == shown) {
                auto* button = tab->findChild<QPushButton*>(QString::fromUtf8(name));
                if (button->isEnabled() && !m_mainPanel->isHidden())
                    button->click();
            }
    });
}
