/*
 * Builds the main window's widgets and hands them back as structs of plain pointers, while their
 * Qt parents own them. The client area supplies a hidden panel, and the tab tree is then built to
 * fill such a panel, its pages made by factories and spread over an outer and an inner row. The
 * finished tab struct feeds the last two functions: one binds F9 to the button of whichever page
 * is shown, the other keeps the tab bars in view while the client area scrolls. Both need the tabs
 * already built.
 */
#include "windowparts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "language.h"
#include "pictures.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "widgets.h"

namespace {

/// Calls `place` after a tab widget has laid its bar out again (a resize, a shown page).
class RelayoutWatch : public QObject {
public:
    RelayoutWatch(QObject* parent, std::function<void()> place) : QObject(parent), m_place(std::move(place))
    {
    }

protected:
    // A filter sees the event before the tab widget does, so bars placed right here would be moved
    // back by the layout that follows.
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Queued, the call waits for the event loop and finds the new layout done. With this
        // object as its context, a call still pending when the watch is destroyed is dropped.
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, m_place, Qt::QueuedConnection);
        // False passes the event on; true would keep the tab widget from laying itself out.
        return false;
    }

private:
    std::function<void()> m_place;
};

} // namespace

ClientArea buildClientArea(QMainWindow* window, const QSize& size)
{
    ClientArea a;
    // Made without a parent, because setWidget() below makes the scroll area its owner, and the
    // scroll area in turn belongs to the window.
    a.client = new QWidget;
    a.client->setObjectName(QStringLiteral("ClientArea"));
    a.client->setFixedSize(size);
    a.scroll = new QScrollArea(window);
    a.scroll->setObjectName(QStringLiteral("ClientScroll"));
    a.scroll->setFrameShape(QFrame::NoFrame);
    // The client area keeps its own size instead of being fitted to the view, which is what brings
    // up scroll bars in a small window.
    a.scroll->setWidgetResizable(false);
    a.scroll->setWidget(a.client);
    window->setCentralWidget(a.scroll);

    a.connect = makeButton(a.client, QStringLiteral("Подлючиться"),
                           QCoreApplication::translate("TFormGlavn", "Подключиться..."), 392, 304, 473, 121,
                           pixelFont(27));
    a.connect->setFlat(true);
    a.connect->setIcon(QIcon(pictureIcon(QStringLiteral("connect"), 64)));
    a.connect->setIconSize(QSize(64, 64));
    a.source = makeButton(a.client, QStringLiteral("ButtonDataSource"),
                          QCoreApplication::translate("TFormGlavn", "Источник данных..."), 392, 441, 473, 44,
                          pixelFont(18));
    a.source->setFlat(true);

    // Created after the two buttons, the panel stacks above them and hides them once it is shown
    // at full size.
    a.panel = new QWidget(a.client);
    a.panel->setObjectName(QStringLiteral("ПанельГлавная"));
    a.panel->setGeometry(QRect(QPoint(0, 0), size));
    a.panel->hide();
    return a;
}

WindowMenus buildWindowMenus(QMainWindow* window)
{
    WindowMenus m;
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The items of the main menu act when clicked; they have no drop-down.
    m.about = bar->addAction(QCoreApplication::translate("TFormGlavn", "О приложении"));
    m.about->setObjectName(QStringLiteral("ОПриложении"));
    // Like the item beside it, it acts when clicked.
    m.print = bar->addAction(QCoreApplication::translate("TFormGlavn", "Печать…"));
    m.print->setObjectName(QStringLiteral("Печать"));

    m.popup = new QMenu(window);
    m.popup->setObjectName(QStringLiteral("PopupMenu"));
    auto add = [&m](const QString& name, const QString& text) {
        QAction* a = m.popup->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QAction* heading = add(QStringLiteral("N_Vidy"), QCoreApplication::translate("TFormGlavn", "Виды:"));
    // font() gives a copy, so the weight changes only when the copy is set back.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QAction* separator = m.popup->addSeparator();
    separator->setObjectName(QStringLiteral("N_polosa1"));
    add(QStringLiteral("N_vid_sverhu"), QCoreApplication::translate("TFormGlavn", "Вид сверху"));
    add(QStringLiteral("N_vid_sboku"), QCoreApplication::translate("TFormGlavn", "Вид сбоку"));
    add(QStringLiteral("N_vid_3D"), QCoreApplication::translate("TFormGlavn", "Вид 3D"));
    add(QStringLiteral("N_polosa2"), QCoreApplication::translate("TFormGlavn", "Вид спереди"));

    // Named in both languages, so a user who cannot read the one shown still finds it.
    m.language = bar->addMenu(QStringLiteral("Язык / Language"));
    m.language->setObjectName(QStringLiteral("МенюЯзык"));
    // An action group is exclusive unless told otherwise, so ticking one language clears the
    // other.
    auto* group = new QActionGroup(m.language);
    // The language the window speaks is ticked: a run with --lang speaks another than the one stored.
    const lang::Language shown = lang::current();
    for (const auto& [name, text, l] : {std::tuple{"ЯзыкРусский", "Русский", lang::Language::Russian},
                                        std::tuple{"ЯзыкEnglish", "English", lang::Language::English}}) {
        QAction* a = m.language->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        a->setChecked(l == shown);
        // The code travels with the action, so a handler can read the choice from data() and need
        // not depend on the text.
        a->setData(lang::code(l));
        group->addAction(a);
    }
    m.help = bar->addAction(QCoreApplication::translate("TFormGlavn", "Справка"));
    m.help->setObjectName(QStringLiteral("Справка"));
    m.help->setShortcut(QKeySequence::HelpContents);
    m.help->setShortcutContext(Qt::WindowShortcut);
    return m;
}

WindowTabs buildWindowTabs(QWidget* panel, const std::vector<PageFactory>& pages)
{
    WindowTabs t;
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    t.main = new QTabWidget(panel);
    t.main->setObjectName(QStringLiteral("ЗакладкиГлавные"));
    t.main->tabBar()->setFont(pixelFont(16));
    t.main->tabBar()->setCursor(Qt::PointingHandCursor);
    t.main->tabBar()->setExpanding(false);
    t.main->setUsesScrollButtons(false);
    t.main->setDocumentMode(true);
    panelLayout->addWidget(t.main);

    // Added before the pages, this tab takes outer index 0, and the pages of the outer row follow
    // from index 1.
    t.var1 = new QWidget;
    t.var1->setObjectName(QStringLiteral("Вар1"));
    t.main->addTab(t.var1, QCoreApplication::translate("TFormGlavn", "Вельмар"));
    auto* innerLayout = new QVBoxLayout(t.var1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    t.inner = new QTabWidget(t.var1);
    t.inner->setObjectName(QStringLiteral("ЗакладкиВар1"));
    t.inner->tabBar()->setFont(pixelFont(16));
    t.inner->tabBar()->setCursor(Qt::PointingHandCursor);
    t.inner->setDocumentMode(true);
    innerLayout->addWidget(t.inner);

    // The list keeps the factories' order across both rows, so a position in it is not a tab
    // index: after two joint pages, an outer page is pages[2] but outer tab 1.
    for (const PageFactory& make : pages) {
        WindowPage* page = make();
        QTabWidget* row = page->place() == WindowPage::Place::Joint ? t.inner : t.main;
        row->addTab(page->widget(), page->title());
        t.pages.push_back(page);
    }
    // find() searches the list just filled, so these lookups must follow the loop.
    t.input = t.find<TabVvod>();
    t.angles = t.find<TabAngles>();
    t.velocity = t.find<TabVelocity>();
    t.joint = t.find<Tab3D>();
    t.report = t.find<TabReport>();
    t.database = t.find<TabDatabase>();
    t.critical = t.find<TabCritical>();
    t.analysis = t.find<TabAnalysis>();
    t.main->setCurrentIndex(0);
    t.inner->setCurrentIndex(0);
    return t;
}

QSize clientViewSize(const QSize& client, const QSize& room, int bar)
{
    int w = client.width();
    int h = client.height();
    // Height is settled first because a vertical bar makes the view wider: a client of 1000 x 800
    // in a room of 1200 x 700 with a bar of 16 gives 1016 x 700.
    if (h > room.height()) {
        h = std::max(room.height(), 200);
        w += bar; // the vertical scroll bar beside the client area
    }
    // Also catches a width that fitted until the vertical bar was added: 1000 in a room of 1010
    // becomes 1016 and is cut to 1010.
    if (w > room.width()) {
        w = std::max(room.width(), 300);
        h = std::min(h + bar, client.height()); // the horizontal one below it
    }
    return {w, h};
}

WindowPage* WindowTabs::shown() const
{
    // The inner row keeps a current page even while another outer tab is shown, so it counts only
    // when var1 is current.
    const QWidget* page = main->currentWidget() == var1 ? inner->currentWidget() : main->currentWidget();
    for (WindowPage* p : pages)
        if (p->widget() == page)
            return p;
    // Reached when the current widget belongs to no listed page or the row is empty, so callers
    // must check for null.
    return nullptr;
}

void installCalculateKey(QWidget* window, const WindowTabs& tabs, std::function<bool()> ready)
{
    const QKeySequence key(Qt::Key_F9);
    const QString hint = QCoreApplication::translate("TFormGlavn", "Рассчитать: %1")
                             .arg(key.toString(QKeySequence::NativeText));
    // The hint is added to a tooltip already there, so a second call would show it twice.
    for (const WindowPage* page : tabs.pages)
        if (QAbstractButton* button = page->calculateButton())
            button->setToolTip(button->toolTip().isEmpty() ? hint
                                                           : button->toolTip() + QLatin1Char('\n') + hint);
    auto* calculate = new QAction(window);
    calculate->setObjectName(QStringLiteral("РасчётВкладки"));
    calculate->setShortcut(key);
    calculate->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu; the window must hold it for the shortcut to work.
    window->addAction(calculate);
    // The tab struct is captured by value, so the copied pointers outlast the caller's struct. The
    // page is looked up at each key press, and a disabled button or a window not yet ready makes
    // the key do nothing.
    QObject::connect(calculate, &QAction::triggered, window, [tabs, ready] {
        const WindowPage* shown = tabs.shown();
        QAbstractButton* button = shown ? shown->calculateButton() : nullptr;
        if (button && button->isEnabled() && ready())
            button->click();
    });
}

std::function<void(int)> pinTabBars(QScrollArea* scroll, QWidget* client, const WindowTabs& tabs)
{
    QTabWidget* outerTabs = tabs.main;
    QTabWidget* innerTabs = tabs.inner;
    const auto placeAt = [client, outerTabs, innerTabs](int dy) {
        // The tab widgets lay their bars at their tops; the outer one's top is the client area's.
        QTabBar* outer = outerTabs->tabBar();
        outer->move(outer->x(), std::max(0, dy));
        // Raised above its siblings, or the page stack could cover the bar once it has moved down.
        outer->raise();
        // The inner bar keeps below the outer one once the view has scrolled past its own place.
        QTabBar* inner = innerTabs->tabBar();
        // The bar's position counts from the inner tab widget, so that widget's top in the client
        // area is subtracted. With an outer bar 30 high and innerTop 40, dy = 100 gives 90, which
        // is 130 in the client area, right below the outer bar; dy = 5 gives -5, held at 0.
        const int innerTop = innerTabs->mapTo(client, QPoint(0, 0)).y();
        inner->move(inner->x(), std::max(0, dy + outer->height() - innerTop));
        inner->raise();
    };
    // Reads the scroll value when it runs, so a queued call uses the latest position.
    const auto place = [scroll, placeAt] { placeAt(scroll->verticalScrollBar()->value()); };
    QObject::connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, client, place);
    QObject::connect(outerTabs, &QTabWidget::currentChanged, client, place);
    QObject::connect(innerTabs, &QTabWidget::currentChanged, client, place);
    auto* watch = new RelayoutWatch(client, place);
    outerTabs->installEventFilter(watch);
    innerTabs->installEventFilter(watch);
    for (QTabBar* bar : {outerTabs->tabBar(), innerTabs->tabBar()})
        bar->setAutoFillBackground(true); // the page scrolls on beneath it
    // The returned function holds raw pointers to the widgets and must not be called after they
    // are gone.
    return placeAt;
}
