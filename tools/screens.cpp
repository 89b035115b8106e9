// Writes pictures of the main window into a folder, for the documentation: the start state, then
// each inner tab after connecting and running the calculations on the first stored data set, a chart's
// context menu (context-menu.png), the wait for a silent team server (server-wait.png), the report of that
// state (report.docx), the analysis of a three-joint line with that line over the suspension's travel
// (travel.png), a two-piece line's bending critical speeds (bending.png) and the joints' lives over a duty
// cycle (jointlife.png), and the guide opened from the angles tab (guide.png). Usage: kardval-screens [--lang
// en|ru] OUTPUT_FOLDER; the window speaks Russian unless --lang en is given, on the shipped data sets.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <cstdio>

#include "UnitGlavn.h"
#include "connectiondialog.h"
#include "helpwindow.h"
#include "jointscene.h"
#include "language.h"
#include "namedchild.h"
#include "numericedit.h"
#include "programsettings.h"
#include "savedialog.h"
#include "serverwait.h"
#include "startup.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabbending.h"
#include "tabjointlife.h"
#include "tabtravel.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {
void save(TFormGlavn& w, const QString& file)
{
    QApplication::processEvents();
    w.grab().save(file);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The tests' environment: settings apart from the user's, the fonts, no document handed to the
    // desktop; the window built by the tests' fixture on a fresh runtime folder with the shipped sets.
    initTestEnvironment();
    const QStringList args = lang::withoutLanguageOption(QCoreApplication::arguments());
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kardval-screens [--lang en|ru] OUTPUT_FOLDER\n");
        return 2;
    }
    // Russian, the documentation's language, whatever the user's setting, unless --lang is given.
    const bool languageGiven = args.size() != QCoreApplication::arguments().size();
    if (const Outcome<void> applied = lang::apply(languageGiven ? lang::chosen(QCoreApplication::arguments())
                                                                : lang::Language::Russian);
        !applied)
        std::fprintf(stderr, "kardval-screens: %s\n", applied.failure().text.toUtf8().constData());
    TrySetStyle(app, "Windows10 Blue");
    const QDir out(QFileInfo(args.at(1)).absoluteFilePath());

    const RuntimeFolder folder;
    WindowFixture fx(folder);
    fx.messages->confirmAnswer = false;
    fx.messages->onShow = [](const RecordingMessageService::Message& m) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    };
    TFormGlavn& w = *fx.window;
    w.show();
    save(w, out.filePath(QStringLiteral("start.png")));
    {
        // The data source dialog as an office fills it in for its server (nothing is stored).
        ConnectionDialog dialog(&w);
        dialog.chooseServer(true);
        ServerAddress a;
        a.host = QStringLiteral("db.office.lan");
        a.database = QStringLiteral("kardval");
        a.user = QStringLiteral("ivanov");
        a.caFile = QStringLiteral("/etc/ssl/office/ca.crt");
        dialog.setAddress(a);
        dialog.setPassword(QStringLiteral("example"));
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(out.filePath(QStringLiteral("connection.png")));
    }

    click(w, "Подлючиться");
    if (innerTabs(w)->count() == 0)
        return 1;
    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    if (list && list->count() > 0)
        list->setCurrentIndex(0);
    save(w, out.filePath(QStringLiteral("tab0.png")));
    click(w, "РасчитатьУгВар1");
    click(w, "РасчитатьСкорУскВар1");
    for (int i = 1; i < innerTabs(w)->count(); ++i) {
        innerTabs(w)->setCurrentIndex(i);
        if (innerTabs(w)->currentWidget() == static_cast<QWidget*>(w.page<Tab3D>())) {
            // As a user looks at the joint: from the 3D view, turning for a few seconds.
            w.page<Tab3D>()->scene().view3D();
            click(w, "Вращение");
            for (int turn = 0; turn < 40; ++turn) {
                tick(w, "Timer3D");
                tick(w, "Timer3Dрасчёт");
            }
            tick(w, "GLCadencer1");
        }
        save(w, out.filePath(QStringLiteral("tab%1.png").arg(i)));
    }
    // A chart's context menu over the velocity tab, as the screen shows it (the menu is a window of
    // its own, so the screen is grabbed, not the main window).
    innerTabs(w)->setCurrentWidget(w.page<TabVelocity>());
    if (auto* chart = w.findChild<QChartView*>(QStringLiteral("DBChart2"))) {
        auto* menu = chart->findChild<QMenu*>(QStringLiteral("DBChart2_МенюЭкспорта"));
        const QPoint at = chart->mapToGlobal(QPoint(180, 150));
        menu->popup(at);
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        const QRect area = QRect(chart->mapToGlobal(QPoint(0, 0)), chart->size()) | menu->geometry();
        w.screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(out.filePath(QStringLiteral("context-menu.png")));
        menu->hide();
    }
    // The window while the team server has been silent for two seconds (server-wait.png): the wait's
    // dialog over the window, as the screen shows both.
    {
        ServerWait wait(&w);
        wait.step(2300);
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        const QRect area = w.frameGeometry();
        w.screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(out.filePath(QStringLiteral("server-wait.png")));
        wait.step(-1);
    }
    // The report of this state, beside the pictures.
    reportDialog(w)->answer = [&out](TspSkinSaveDialog& d) {
        d.FileName = out.filePath(QStringLiteral("report.docx"));
        return true;
    };
    qputenv("KARDVAL_NO_OPEN", "1");
    click(w, "SpeedButton1");
    mainTabs(w)->setCurrentIndex(1);
    click(w, "Rash_Kritih_chastotu");
    save(w, out.filePath(QStringLiteral("critical.png")));

    // The drive line analysis of a three-joint truck line entered per shaft: the gearbox output sloping
    // down 3°, the intermediate shaft on its centre bearing rising 1°, the rear shaft 4°, the axle input
    // 1.5°, with small offsets in plan; the yokes in phase.
    mainTabs(w)->setCurrentWidget(w.page<TabAnalysis>());
    TabAnalysis* analysis = w.page<TabAnalysis>();
    analysis->findChild<QComboBox*>(QStringLiteral("ВводУглов"))->setCurrentIndex(1);
    analysis->findChild<QPushButton*>(QStringLiteral("ДобавитьШарнир"))->click();
    const double shafts[4][2] = {{-3, 0}, {1, 0.5}, {4, -0.5}, {1.5, 0}};
    for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 2; ++c)
            analysis
                ->findChild<TbsSkinNumericEdit*>(QStringLiteral("NE_Вал%1%2").arg(s).arg(c == 0 ? 'v' : 'h'))
                ->setValue(shafts[s][c]);
    named<TbsSkinNumericEdit>(analysis, "NE_n")->setValue(2500);
    click(w, "РассчитатьАнализ");
    QCursor::setPos(w.mapToGlobal(QPoint(w.width() - 2, 2))); // no hover mark on the table
    save(w, out.filePath(QStringLiteral("analysis.png")));

    // That line over the rear axle's travel: the arm's pivot 550 mm ahead of the axle's joint and 60 mm
    // above it, 80 mm bump, 100 mm rebound, the pinion turning with the arm.
    mainTabs(w)->setCurrentWidget(w.page<TabTravel>());
    click(w, "РассчитатьХод");
    save(w, out.filePath(QStringLiteral("travel.png")));

    // A two-piece line's bending critical speeds: 1100 and 1400 mm of 90 × 3 mm steel tube, 3 kg of joint
    // at each end of the hinge, the centre bearing 20 kN/mm with 2 kg, at 3000 min-1.
    TabBending* bending = w.page<TabBending>();
    mainTabs(w)->setCurrentWidget(bending);
    named<QComboBox>(bending, "ЧислоЧастей")->setCurrentIndex(1);
    named<TbsSkinNumericEdit>(bending, "NE_Длина1")->setValue(1100);
    named<TbsSkinNumericEdit>(bending, "NE_Длина2")->setValue(1400);
    named<TbsSkinNumericEdit>(bending, "NE_МассаСзади1")->setValue(3);
    named<TbsSkinNumericEdit>(bending, "NE_МассаСпереди2")->setValue(3);
    named<TbsSkinNumericEdit>(bending, "NE_Жёсткость1")->setValue(20000);
    click(w, "РассчитатьИзгиб");
    save(w, out.filePath(QStringLiteral("bending.png")));

    // The three joints' lives over a cycle of three load points, their angles taken from the analysis.
    TabJointLife* life = w.page<TabJointLife>();
    mainTabs(w)->setCurrentWidget(life);
    click(w, "ДобавитьТочку");
    click(w, "ДобавитьТочку");
    auto* cycle = named<QTableWidget>(life, "ТаблицаЦикла");
    const char* const points[3][3] = {{"60", "800", "2000"}, {"30", "1500", "1200"}, {"10", "2500", "600"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cycle->item(r, c)->setText(QString::fromLatin1(points[r][c]));
    click(w, "РассчитатьРесурс");
    save(w, out.filePath(QStringLiteral("jointlife.png")));

    // The guide, opened from the angles tab.
    mainTabs(w)->setCurrentIndex(0);
    innerTabs(w)->setCurrentWidget(w.page<TabAngles>());
    trigger(w, "Справка");
    if (HelpWindow* help = helpWindow(w)) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        help->grab().save(out.filePath(QStringLiteral("guide.png")));
    }
    return 0;
}
