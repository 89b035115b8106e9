#pragma once
// The main window's fixed parts, built at their places: the menu bar's two items with the 3D views'
// context menu, and the tab tree (the outer tabs and the six inner ones of the joint's calculation).
// The window wires them to its handlers.

#include <QtGlobal>
#include <functional>
#include <typeinfo>
#include <vector>

#include "windowpage.h"

class QAction;
class QPushButton;
class QScrollArea;
class QSize;
class QMainWindow;
class QMenu;
class QTabWidget;
class QWidget;
class TabVvod;
class TabAngles;
class TabVelocity;
class Tab3D;
class TabReport;
class TabDatabase;
class TabCritical;
class TabAnalysis;

/// The window's fixed client area of size `size` in a frameless scroll area (the window's central
/// widget): on a screen smaller than the window it scrolls instead of leaving its bottom (the
/// calculate buttons) off the screen. On it, the connect button and the hidden panel of the tabs.
struct ClientArea {
    QScrollArea* scroll = nullptr;
    QWidget* client = nullptr;
    QPushButton* connect = nullptr; // "Подключиться..."
    QPushButton* source = nullptr; // "Источник данных...": the file or a server, before connecting
    QWidget* panel = nullptr;      // ПанельГлавная, shown once connected
};
ClientArea buildClientArea(QMainWindow* window, const QSize& size);

struct WindowMenus {
    QAction* about = nullptr;  // "О приложении", acts when clicked (no drop-down)
    QAction* print = nullptr;  // "Печать…", beside it
    QMenu* popup = nullptr;    // the views of the 3D joint
    QMenu* language = nullptr; // "Язык / Language": Russian or English from the next start
    QAction* help = nullptr;   // "Справка" (F1): the guide at the section of the tab shown
};

/// The menu bar's items and the context menu of the views, on `window`.
WindowMenus buildWindowMenus(QMainWindow* window);

struct WindowTabs {
    QTabWidget* main = nullptr;  // ЗакладкиГлавные
    QTabWidget* inner = nullptr; // ЗакладкиВар1, on the outer tab `var1`
    QWidget* var1 = nullptr;
    TabCritical* critical = nullptr;
    TabAnalysis* analysis = nullptr;
    TabVvod* input = nullptr;
    TabAngles* angles = nullptr;
    TabVelocity* velocity = nullptr;
    Tab3D* joint = nullptr;
    TabReport* report = nullptr;
    TabDatabase* database = nullptr;
    std::vector<WindowPage*> pages; // every page, in the order of the list

    /// The page of type T; the window's own handlers need theirs, so a missing one ends the program.
    template <class T> T* find() const
    {
        for (WindowPage* page : pages)
            if (auto* p = dynamic_cast<T*>(page))
                return p;
        qFatal("The window has no page %s", typeid(T).name());
    }
    /// The page shown (the inner one when the joint's tab is shown).
    WindowPage* shown() const;
};

/// The tab tree filling `panel` with `pages` (built in their order, each on its row), the first outer
/// and inner tabs current.
WindowTabs buildWindowTabs(QWidget* panel, const std::vector<PageFactory>& pages);

/// The size of the view onto a client area of fixed size `client` in `room` (the screen's available
/// area less the window's frame and menu bar): the client area where it fits, else the room with
/// the scroll bars (`bar` pixels) beside and below (never less than 300 x 200).
QSize clientViewSize(const QSize& client, const QSize& room, int bar);

/// F9 runs the calculate button of the page shown (every page with a calculation), so every
/// calculation is reached from the keyboard; each such button's tooltip says so.
/// `ready` tells whether the tabs may calculate yet (they are shown once connected).
void installCalculateKey(QWidget* window, const WindowTabs& tabs, std::function<bool()> ready);

/// Keeps both tab bars at the top of `scroll`'s view while the client area `client` scrolls on a
/// small screen: only the page moves. Returns what puts the bars `dy` pixels below their own places
/// (0: where the tab widgets lay them, as pictures of the client area want them).
std::function<void(int dy)> pinTabBars(QScrollArea* scroll, QWidget* client, const WindowTabs& tabs);
