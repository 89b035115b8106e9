// The program's frame: splash, main window, connect button, About window and the end of the program.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "UnitGlavn.h"
#include "UnitZastavka.h"
#include "Unit_o_prilojenii.h"
#include "startup.h"
#include "tabangles.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {
// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

QPoint centredButtonPos(const TFormGlavn& w)
{
    // left = outer width div 2 - button width div 2; top likewise, in client coordinates.
    return {w.frameGeometry().width() / 2 - 473 / 2, w.frameGeometry().height() / 2 - 121 / 2};
}
} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void splashTicksOnceAndShowsMainWindowOnce()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFarmZastavka splash;
        splash.setMainWindow(fx.window.get());
        ShowCounter counter;
        fx.window->installEventFilter(&counter);
        splash.show();

        QCOMPARE(splash.size(), QSize(477, 355));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.StaticText1->text(), QStringLiteral("Вельмар. v6"));
        QCOMPARE(splash.Timer1->interval(), 2500);
        QVERIFY(splash.Timer1->isActive());

        splash.Timer1Timer();
        QVERIFY(fx.window->isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        QCOMPARE(counter.shows, 1);
    }

    void mainWindowStartState()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        // The state before the first tick: a second after the window is made the frame-rate readout
        // rewrites the 3D tab's caption, and a slow run reaches the checks later than that.
        cadencer(w)->stop();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QCOMPARE(w.windowTitle(), QStringLiteral("Окно главное"));
        QCOMPARE(w.centralWidget()->size(), QSize(1242, 763));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w.minimumSize(), w.maximumSize()); // the user cannot resize it

        auto* button = w.findChild<QPushButton*>(QStringLiteral("Подлючиться"));
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Подключиться..."));
        QCOMPARE(button->size(), QSize(473, 121));
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("ПанельГлавная"))->isVisible());
        // The base folder is the current directory: the joint's models were read from it unasked.
        QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join('|')));
        QVERIFY(w.session().permissible.result.cross.empty() && w.session().permissible.curve.empty()
                && w.session().permissible.result.lineN.empty());

        // Every tab in order with its caption; the first page of each control is current.
        auto* main = w.findChild<QTabWidget*>(QStringLiteral("ЗакладкиГлавные"));
        auto* inner = w.findChild<QTabWidget*>(QStringLiteral("ЗакладкиВар1"));
        const QStringList mainTabs{"Вар1:Вельмар",
                                   "РасчКритЧастКард:Расчёт критической частоты карданного вала",
                                   "АнализПередачи:Анализ карданной передачи",
                                   "ХодПодвески:Ход подвески",
                                   "ИзгибныеЧастоты:Изгибные частоты",
                                   "РесурсШарниров:Ресурс шарниров"};
        const QStringList innerTabs{"Вар1Ввод:Ввод данных",
                                    "Вар1РасчУглСилМомент:Расчёт углов, сил, моментов",
                                    "Вар1РасчСкорУскор:Расчёт угловых скоростей и ускорений",
                                    "ЗDмодель:3D",
                                    "Отчёт:Отчёт",
                                    "БазаИсхДанных:База данных"};
        auto tabsOf = [](QTabWidget* t) {
            QStringList out;
            for (int i = 0; i < t->count(); ++i)
                out << t->widget(i)->objectName() + QLatin1Char(':') + t->tabText(i);
            return out;
        };
        QCOMPARE(tabsOf(main), mainTabs);
        QCOMPARE(tabsOf(inner), innerTabs);
        QCOMPARE(main->currentIndex(), 0);
        QCOMPARE(inner->currentIndex(), 0);

        // The context menu's items, in order.
        QStringList items;
        for (QAction* a : popupMenu(w)->actions())
            items << a->objectName() + QLatin1Char(':') + a->text();
        QCOMPARE(items, (QStringList{"N_Vidy:Виды:", "N_polosa1:", "N_vid_sverhu:Вид сверху",
                                     "N_vid_sboku:Вид сбоку", "N_vid_3D:Вид 3D", "N_polosa2:Вид спереди"}));
    }

    void connectButtonIsCentred()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(connectButton(w)->pos(), centredButtonPos(w));

        // Minimising and restoring runs the formula again.
        connectButton(w)->move(0, 0);
        w.showMinimized();
        w.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(connectButton(w)->pos(), centredButtonPos(w));

        // With the button hidden the formula still runs.
        connectButton(w)->hide();
        connectButton(w)->move(5, 5);
        QResizeEvent resize(w.size(), w.size());
        QCoreApplication::sendEvent(&w, &resize);
        QCOMPARE(connectButton(w)->pos(), centredButtonPos(w));
    }

    void aboutIsModelessAndAvailableBeforeConnecting()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TForm_o_prilojenii about;
        fx.window->setCompanions(nullptr, &about);
        fx.window->show();

        // "О приложении" and, beside it, "Печать…", the language and the guide.
        QStringList items;
        for (QAction* a : fx.window->menuBar()->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{QStringLiteral("О приложении"), QStringLiteral("Печать…"),
                                     QStringLiteral("Язык / Language"), QStringLiteral("Справка")}));
        QAction* item = fx.window->findChild<QAction*>(QStringLiteral("ОПриложении"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("О приложении"));
        item->trigger();
        QVERIFY(about.isVisible());
        QVERIFY(!about.isModal());
        QVERIFY(fx.window->isEnabled());
        QCOMPARE(about.windowTitle(), QStringLiteral("Окно о приложении"));
        QCOMPARE(about.size(), QSize(645, 740));
        QVERIFY(about.Memo1->isReadOnly());
        for (const char* version : {"v1.0", "v2.0", "v3.0", "v4.0", "v5.0", "v6.0"})
            QVERIFY2(about.Memo1->toPlainText().contains(QLatin1String(version)), version);

        // A second click only brings it forward; closing it leaves the program running.
        item->trigger();
        QVERIFY(about.isVisible());
        about.close();
        QVERIFY(!about.isVisible());
        QVERIFY(fx.window->isVisible());
    }

    // The real start-up with a damaged model file: its message comes while the windows are being
    // created. A user who reads it for 6 s sees the splash's 2.5 s tick come while the box is open
    // (modelled by the tick running from the box). Once the box is closed the main window appears,
    // the splash goes, and the window works.
    void modelMessageReadLongerThanTheSplash_data()
    {
        QTest::addColumn<bool>("tickWhileOpen");
        QTest::newRow("message read for 6 s") << true;
        QTest::newRow("message closed at once") << false;
    }
    void modelMessageReadLongerThanTheSplash()
    {
        QFETCH(bool, tickWhileOpen);
        RuntimeFolder folder;
        QFile model(folder.path() + QStringLiteral("/3Dмодели/VilkaKV.stl"));
        QVERIFY(model.open(QIODevice::WriteOnly | QIODevice::Truncate));
        model.write("solid broken\n facet normal 0 0 1\n outer loop\n vertex 1 2\n");
        model.close();
        QDir::setCurrent(folder.path());

        auto recorder = std::make_unique<RecordingMessageService>();
        RecordingMessageService* said = recorder.get();
        if (tickWhileOpen) {
            said->onShow = [](const RecordingMessageService::Message&) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* splash = qobject_cast<TFarmZastavka*>(w))
                        splash->Timer1Timer();
            };
        }
        ProgramWindows windows(true, std::move(recorder));
        QCOMPARE(said->messages.size(), 1);
        QVERIFY(said->messages[0].text.contains(QStringLiteral("VilkaKV.stl")));
        QVERIFY(!windows.main->isVisible()); // never shown half made

        windows.start();
        if (!tickWhileOpen) {
            QVERIFY(windows.splash.isVisible());
            windows.splash.Timer1Timer(); // the tick 2.5 s after creation
        }
        QTRY_VERIFY(windows.main->isVisible());
        QVERIFY(!windows.splash.isVisible());
        QVERIFY(!windows.splash.Timer1->isActive());

        // The window works: connect and calculate.
        click(windows.main, "Подлючиться");
        QVERIFY(windows.main->findChild<QWidget*>(QStringLiteral("ПанельГлавная"))
                    ->isVisibleTo(windows.main.get()));
        windows.main->setCompanions(nullptr, nullptr);
        QDir::setCurrent(QDir::tempPath());
    }

    // On a laptop's 1366 x 768 screen (a task bar leaves 728 pixels) the window fits the screen and
    // its client area scrolls, so the calculate buttons at its bottom can be reached; on a larger
    // screen the window is its fixed size with nothing to scroll.
    void smallScreenScrollsTheClientArea()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
        QVERIFY(scroll);

        const QSize laptop(1366, 728);
        w.fitToScreen(laptop);
        QApplication::processEvents();
        QVERIFY2(w.frameGeometry().height() <= laptop.height(),
                 qPrintable(QStringLiteral("window %1 px high").arg(w.frameGeometry().height())));
        QVERIFY(w.frameGeometry().width() <= laptop.width());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(clientArea(w)->size(), QSize(1242, 763));
        // The angles tab's calculate button, at the bottom, comes into view when scrolled to.
        innerTabs(w)->setCurrentWidget(w.page<TabAngles>());
        auto* button = w.page<TabAngles>()->findChild<QPushButton*>(QStringLiteral("РасчитатьУгВар1"));
        QVERIFY(button);
        scroll->ensureWidgetVisible(button);
        QApplication::processEvents();
        const QRect inViewport(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(scroll->viewport()->rect().contains(inViewport),
                 qPrintable(QStringLiteral("button at %1,%2").arg(inViewport.x()).arg(inViewport.y())));
        // Scrolled to the bottom, both tab bars are still at the top of the view, one below the other,
        // and a click on a tab there opens it; the page alone has moved.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        QTabBar* outer = mainTabs(w)->tabBar();
        QTabBar* inner = innerTabs(w)->tabBar();
        const QRect outerShown(outer->mapTo(scroll->viewport(), QPoint(0, 0)), outer->size());
        const QRect innerShown(inner->mapTo(scroll->viewport(), QPoint(0, 0)), inner->size());
        QCOMPARE(outerShown.top(), 0);
        QCOMPARE(innerShown.top(), outerShown.bottom() + 1);
        QVERIFY(inner->isVisible());
        QTest::mouseClick(inner, Qt::LeftButton, {}, inner->tabRect(2).center());
        QCOMPARE(innerTabs(w)->currentWidget(), static_cast<QWidget*>(w.page<TabVelocity>()));
        QCOMPARE(inner->mapTo(scroll->viewport(), QPoint(0, 0)).y(), innerShown.top());
        // A picture of the tab for the report shows the bars where they belong, over no page.
        const QImage picture = w.currentTabPicture();
        QCOMPARE(inner->mapTo(scroll->viewport(), QPoint(0, 0)).y(), innerShown.top());
        QCOMPARE(picture.size(), clientArea(w)->size());
        scroll->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        QCOMPARE(outer->y(), 0);
        QCOMPARE(inner->y(), 0);

        w.fitToScreen(QSize(1920, 1080));
        QApplication::processEvents();
        QCOMPARE(scroll->size(), QSize(1242, 763));
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        w.setCompanions(nullptr, nullptr);
    }

    // F9 runs the calculation of the tab shown, wherever its button lies on a small screen; each
    // calculate button says so in its tooltip.
    void f9RunsTheShownTabsCalculation_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("button");
        QTest::newRow("angles") << "Вар1РасчУглСилМомент"
                                << "РасчитатьУгВар1";
        QTest::newRow("velocity") << "Вар1РасчСкорУскор"
                                  << "РасчитатьСкорУскВар1";
        QTest::newRow("critical speed") << "РасчКритЧастКард"
                                        << "Rash_Kritih_chastotu";
        QTest::newRow("drive line analysis") << "АнализПередачи"
                                             << "РассчитатьАнализ";
    }
    void f9RunsTheShownTabsCalculation()
    {
        QFETCH(QString, tab);
        QFETCH(QString, button);
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());
        w.show();
        w.fitToScreen(QSize(1366, 728));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* page = w.findChild<QWidget*>(tab);
        QVERIFY(page);
        if (innerTabs(w)->indexOf(page) >= 0) {
            mainTabs(w)->setCurrentIndex(0);
            innerTabs(w)->setCurrentWidget(page);
        } else {
            mainTabs(w)->setCurrentWidget(page);
        }
        auto* b = page->findChild<QPushButton*>(button);
        QVERIFY(b);
        QVERIFY2(b->toolTip().contains(QStringLiteral("F9")), qPrintable(b->toolTip()));
        QSignalSpy pressed(b, &QPushButton::clicked);
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(pressed.count(), 1);
        // Only the shown tab's calculation runs.
        for (const char* other :
             {"РасчитатьУгВар1", "РасчитатьСкорУскВар1", "Rash_Kritih_chastotu", "РассчитатьАнализ"}) {
            if (QString::fromUtf8(other) == button)
                continue;
            auto* o = w.findChild<QPushButton*>(QString::fromUtf8(other));
            QSignalSpy spy(o, &QPushButton::clicked);
            QTest::keyClick(&w, Qt::Key_F9);
            QCOMPARE(spy.count(), 0);
        }
        w.setCompanions(nullptr, nullptr);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFarmZastavka splash;
        TForm_o_prilojenii about;
        splash.setMainWindow(fx.window.get());
        fx.window->setCompanions(&splash, &about);
        splash.show();
        splash.Timer1Timer();
        trigger(fx.window, "ОПриложении");
        QSignalSpy ended(&splash, &TFarmZastavka::closed);

        fx.window->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!about.isVisible());
        QVERIFY(fx.window->session().permissible.result.cross.empty()
                && fx.window->session().permissible.curve.empty()
                && fx.window->session().permissible.result.lineN.empty());
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
