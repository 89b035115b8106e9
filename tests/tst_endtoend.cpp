// The typical use from start to report, in one process: the splash, the connect, a stored data set,
// the angles, the velocities, a few turns of the 3D joint and the report, with the key texts checked
// at every step. Expected numbers: by hand, tests/ref/velocity_window_ref.py 3.2 4500 180 5, and
// /usr/bin/python3 for W2 (W1 cos B / (1 − sin²B cos²α) at B 3.2°, α 10°: 471.93034 rad/s).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "UnitGlavn.h"
#include "UnitZastavka.h"
#include "jointscene.h"
#include "namedchild.h"
#include "numericedit.h"
#include "savedialog.h"
#include "tab3d.h"
#include "tabangles.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "testsupport.h"

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void typicalUse()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        RecordingMessageService& said = *fx.messages;

        // 1. The splash shows the main window at its tick; the window offers the connect button.
        TFarmZastavka splash;
        splash.setMainWindow(&w);
        w.setCompanions(&splash, nullptr);
        splash.show();
        splash.Timer1Timer();
        QVERIFY(w.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(connectButton(w)->isVisible());
        QVERIFY(said.messages.isEmpty()); // the joint's models loaded

        // 2. Connect: the tabs appear, the list holds the stored sets.
        connectButton(w)->click();
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("ПанельГлавная"))->isVisible());
        QComboBox* list = named<QComboBox>(w.page<TabVvod>(), "ComboBox_Данные");
        QCOMPARE(list->count(), 4);

        // 3. The passenger car's data set.
        list->setCurrentIndex(list->findText(QStringLiteral("Легковой автомобиль")));
        QCOMPARE(named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_nMax")->Value(), 4500.0);
        QCOMPARE(named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_Betta1_Вар1")->Value(), 3.2);

        // 4. Angles, permissible angle and forces.
        innerTabs(w)->setCurrentWidget(w.page<TabAngles>());
        named<QPushButton>(w.page<TabAngles>(), "РасчитатьУгВар1")->click();
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        TabAngles* angles = w.page<TabAngles>();
        QCOMPARE(named<TbsSkinNumericEdit>(angles, "NE_BettaE")->text(),
                 QStringLiteral("2,41")); // sqrt(3.2² − 2.1²) = 2.4145
        QCOMPARE(named<QLabel>(angles, "Вар1УгOKNO")->text(), QStringLiteral("OK"));
        // 4499 min-1 between (4000, 4.25) and (4500, 3.67): 4.25 − 0.998 · 0.58 = 3.67116
        QCOMPARE(
            named<QLabel>(angles, "КоордТочПересеч")->text(),
            QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= 3,67 град > 03,20 ОК"));
        QCOMPARE(named<QLabel>(angles, "MinУг")->text(), QStringLiteral("Min угол >= 1 ОК."));
        QCOMPARE(named<TbsSkinNumericEdit>(angles, "NE_M2_max")->text(),
                 QStringLiteral("300,47")); // 300 / cos 3.2°

        // 5. Velocities over half a turn by 5 degrees.
        innerTabs(w)->setCurrentWidget(w.page<TabVelocity>());
        named<QPushButton>(w.page<TabVelocity>(), "РасчитатьСкорУскВар1")->click();
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        TabVelocity* v = w.page<TabVelocity>();
        QCOMPARE(named<QLabel>(v, "MaxW")->text(), QStringLiteral("Max W=471,97482 rad/s"));
        QCOMPARE(named<QLabel>(v, "MinE")->text(), QStringLiteral("Min E=-689,742 rad/s2"));
        QCOMPARE(named<QLabel>(v, "СтепНеравном")->text(),
                 QStringLiteral("Степень неравномерности U=0,0031"));
        QCOMPARE(named<QLabel>(v, "ПолныйЦикл")->text(), QStringLiteral("Полный цикл =1379,4840 rad/s2"));

        // 6. The 3D tab: the joint turns; the first readout is for 10 degrees.
        innerTabs(w)->setCurrentWidget(w.page<Tab3D>());
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        Tab3D* d3 = w.page<Tab3D>();
        named<QPushButton>(d3, "Вращение")->click();
        QCOMPARE(named<QLabel>(d3, "W13D")->text(), QStringLiteral("W1=471,239 rad/s"));
        for (int step = 0; step < 3; ++step) {
            tick(w, "Timer3D");
            tick(w, "Timer3Dрасчёт");
            if (step == 0)
                QCOMPARE(named<QLabel>(d3, "W23D")->text(), QStringLiteral("W2=471,930 rad/s"));
        }
        QCOMPARE(d3->scene().object("FlanM_VilkaKV")->PitchAngle(), 3.0f);
        named<QPushButton>(d3, "СтопВращения")->click();

        // 7. The report, left on the 3D tab.
        QTemporaryDir out;
        reportDialog(w)->answer = [&out](TspSkinSaveDialog& d) {
            d.FileName = out.filePath(QStringLiteral("вал"));
            return true;
        };
        innerTabs(w)->setCurrentWidget(w.page<TabReport>());
        click(w, "SpeedButton1");
        // Nothing opens the document here (opening is off), so the window says where it went.
        QCOMPARE(said.texts(),
                 QStringList{QStringLiteral("Отчёт сохранён в файл ")
                             + QDir::toNativeSeparators(out.filePath(QStringLiteral("вал.docx")))});
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("вал.docx"))));
        QCOMPARE(innerTabs(w)->currentWidget(), static_cast<QWidget*>(w.page<Tab3D>()));

        w.setCompanions(nullptr, nullptr);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
