#include "windowparts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "widgets.h"

WindowMenus buildWindowMenus(QMainWindow* window)
{
    WindowMenus m;
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The items of the main menu act when clicked; they have no drop-down.
    m.about = bar->addAction(QStringLiteral("О приложении"));
    m.about->setObjectName(QStringLiteral("ОПриложении"));
    // Like the item beside it, it acts when clicked.
    m.print = bar->addAction(QStringLiteral("Печать…"));
    m.print->setObjectName(QStringLiteral("Печать"));

    m.popup = new QMenu(window);
    m.popup->setObjectName(QStringLiteral("PopupMenu"));
    auto add = [&m](const QString& name, const QString& text) {
        QAction* a = m.popup->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QAction* heading = add(QStringLiteral("N_Vidy"), QStringLiteral("Виды:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QAction* separator = m.popup->addSeparator();
    separator->setObjectName(QStringLiteral("N_polosa1"));
    add(QStringLiteral("N_vid_sverhu"), QStringLiteral("Вид сверху"));
    add(QStringLiteral("N_vid_sboku"), QStringLiteral("Вид сбоку"));
    add(QStringLiteral("N_vid_3D"), QStringLiteral("Вид 3D"));
    add(QStringLiteral("N_polosa2"), QStringLiteral("Вид спереди"));
    return m;
}

WindowTabs buildWindowTabs(QWidget* panel)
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

    t.var1 = new QWidget;
    t.var1->setObjectName(QStringLiteral("Вар1"));
    t.main->addTab(t.var1, QStringLiteral("Вельмар"));
    t.critical = new TabCritical;
    t.main->addTab(t.critical, QStringLiteral("Расчёт критической частоты карданного вала"));
    t.analysis = new TabAnalysis;
    t.main->addTab(t.analysis, QStringLiteral("Анализ карданной передачи"));

    auto* innerLayout = new QVBoxLayout(t.var1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    t.inner = new QTabWidget(t.var1);
    t.inner->setObjectName(QStringLiteral("ЗакладкиВар1"));
    t.inner->tabBar()->setFont(pixelFont(16));
    t.inner->tabBar()->setCursor(Qt::PointingHandCursor);
    t.inner->setDocumentMode(true);
    innerLayout->addWidget(t.inner);

    t.input = new TabVvod;
    t.angles = new TabAngles;
    t.velocity = new TabVelocity;
    t.joint = new Tab3D;
    t.report = new TabReport;
    t.database = new TabDatabase;
    t.inner->addTab(t.input, QStringLiteral("Ввод данных"));
    t.inner->addTab(t.angles, QStringLiteral("Расчёт углов, сил, моментов"));
    t.inner->addTab(t.velocity, QStringLiteral("Расчёт угловых скоростей и ускорений"));
    t.inner->addTab(t.joint, QStringLiteral("3D"));
    t.inner->addTab(t.report, QStringLiteral("Отчёт"));
    t.inner->addTab(t.database, QStringLiteral("База данных"));
    t.main->setCurrentIndex(0);
    t.inner->setCurrentIndex(0);
    return t;
}
