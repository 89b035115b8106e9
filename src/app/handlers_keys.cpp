// A window smaller than the screen it was laid out for: the tab bars stay at the top of the view
// while the page scrolls, and one key runs the calculation of the tab shown, so every calculation is
// reached from the keyboard.
#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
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

namespace {

/// Calls `place` after a tab widget has laid its bar out again (a resize, a shown page).
class RelayoutWatch : public QObject {
public:
    RelayoutWatch(QObject* parent, std::function<void()> place) : QObject(parent), m_place(std::move(place))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, m_place, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_place;
};

} // namespace

void TFormGlavn::keepTabBarsInView()
{
    const auto place = [this] { placeTabBars(m_clientScroll->verticalScrollBar()->value()); };
    connect(m_clientScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
    connect(m_tabs.main, &QTabWidget::currentChanged, this, place);
    connect(m_tabs.inner, &QTabWidget::currentChanged, this, place);
    auto* watch = new RelayoutWatch(this, place);
    m_tabs.main->installEventFilter(watch);
    m_tabs.inner->installEventFilter(watch);
    for (QTabBar* bar : {m_tabs.main->tabBar(), m_tabs.inner->tabBar()})
        bar->setAutoFillBackground(true); // the page scrolls on beneath it
}

void TFormGlavn::placeTabBars(int dy)
{
    // The tab widgets lay their bars at their tops; the outer one's top is the client area's.
    QTabBar* outer = m_tabs.main->tabBar();
    outer->move(outer->x(), std::max(0, dy));
    outer->raise();
    // The inner bar keeps below the outer one once the view has scrolled past its own place.
    QTabBar* inner = m_tabs.inner->tabBar();
    const int innerTop = m_tabs.inner->mapTo(m_client, QPoint(0, 0)).y();
    inner->move(inner->x(), std::max(0, dy + outer->height() - innerTop));
    inner->raise();
}
