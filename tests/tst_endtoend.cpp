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
        w.setMainForm(&splash);
        splash.show();
        splash.Timer1Timer();
        QVERIFY(w.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(w.Подлючиться->isVisible());
        QVERIFY(said.messages.isEmpty()); // the joint's models loaded

        // 2. Connect: the tabs appear, the list holds the stored sets.
        w.Подлючиться->click();
        QVERIFY(w.ПанельГлавная->isVisible());
        QComboBox* list = w.Вар1Ввод->ComboBox_Данные;
        QCOMPARE(list->count(), 4);

        // 3. The passenger car's data set.
        list->setCurrentIndex(list->findText(QStringLiteral("Легковой автомобиль")));
        QCOMPARE(w.Вар1Ввод->NE_nMax->Value(), 4500.0);
        QCOMPARE(w.Вар1Ввод->NE_Betta1_Вар1->Value(), 3.2);

        // 4. Angles, permissible angle and forces.
        w.ЗакладкиВар1->setCurrentWidget(w.Вар1РасчУглСилМомент);
        w.Вар1РасчУглСилМомент->РасчитатьУгВар1->click();
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        TabAngles* angles = w.Вар1РасчУглСилМомент;
        QCOMPARE(angles->NE_BettaE->text(), QStringLiteral("2,41")); // sqrt(3.2² − 2.1²) = 2.4145
        QCOMPARE(angles->Вар1УгOKNO->text(), QStringLiteral("OK"));
        // 4499 min-1 between (4000, 4.25) and (4500, 3.67): 4.25 − 0.998 · 0.58 = 3.67116
        QCOMPARE(
            angles->КоордТочПересеч->text(),
            QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= 3,67 град > 03,20 ОК"));
        QCOMPARE(angles->MinУг->text(), QStringLiteral("Min угол >= 1 ОК."));
        QCOMPARE(angles->NE_M2_max->text(), QStringLiteral("300,47")); // 300 / cos 3.2°

        // 5. Velocities over half a turn by 5 degrees.
        w.ЗакладкиВар1->setCurrentWidget(w.Вар1РасчСкорУскор);
        w.Вар1РасчСкорУскор->РасчитатьСкорУскВар1->click();
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        TabVelocity* v = w.Вар1РасчСкорУскор;
        QCOMPARE(v->MaxW->text(), QStringLiteral("Max W=471,97482 rad/s"));
        QCOMPARE(v->MinE->text(), QStringLiteral("Min E=-689,742 rad/s2"));
        QCOMPARE(v->СтепНеравном->text(), QStringLiteral("Степень неравномерности U=0,0031"));
        QCOMPARE(v->ПолныйЦикл->text(), QStringLiteral("Полный цикл =1379,4840 rad/s2"));

        // 6. The 3D tab: the joint turns; the first readout is for 10 degrees.
        w.ЗакладкиВар1->setCurrentWidget(w.ЗDмодель);
        QVERIFY2(said.messages.isEmpty(), qPrintable(said.texts().join('|')));
        Tab3D* d3 = w.ЗDмодель;
        d3->Вращение->click();
        QCOMPARE(d3->W13D->text(), QStringLiteral("W1=471,239 rad/s"));
        for (int tick = 0; tick < 3; ++tick) {
            w.Timer3DTimer();
            w.Timer3DрасчётTimer();
            if (tick == 0)
                QCOMPARE(d3->W23D->text(), QStringLiteral("W2=471,930 rad/s"));
        }
        QCOMPARE(d3->GLScene1->FlanM_VilkaKV->PitchAngle(), 3.0f);
        d3->СтопВращения->click();

        // 7. The report, left on the 3D tab.
        QTemporaryDir out;
        w.SaveDialogWord->answer = [&out](TspSkinSaveDialog& d) {
            d.FileName = out.filePath(QStringLiteral("вал"));
            return true;
        };
        w.ЗакладкиВар1->setCurrentWidget(w.Отчёт);
        w.SpeedButton1Click();
        // Nothing opens the document here (opening is off), so the window says where it went.
        QCOMPARE(said.texts(),
                 QStringList{QStringLiteral("Отчёт сохранён в файл ")
                             + QDir::toNativeSeparators(out.filePath(QStringLiteral("вал.docx")))});
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("вал.docx"))));
        QCOMPARE(w.ЗакладкиВар1->currentWidget(), static_cast<QWidget*>(w.ЗDмодель));

        w.setMainForm(nullptr);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
