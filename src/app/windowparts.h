#pragma once
// The main window's fixed parts, built at their places: the menu bar's two items with the 3D views'
// context menu, and the tab tree (the outer tabs and the six inner ones of the joint's calculation).
// The window wires them to its handlers.

class QAction;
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

struct WindowMenus {
    QAction* about = nullptr; // "О приложении", acts when clicked (no drop-down)
    QAction* print = nullptr; // "Печать…", beside it
    QMenu* popup = nullptr;   // the views of the 3D joint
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
};

/// The tab tree filling `panel`, the first outer and inner tabs current.
WindowTabs buildWindowTabs(QWidget* panel);
