// Two programs on one database file, as engineers of one office run them side by side: each window
// here has its own connection to the same file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QtTest>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "database.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "tabangles.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

struct Program {
    explicit Program(const RuntimeFolder& folder) : fx(folder)
    {
        w = fx.window.get();
        fx.connectOrAbort();
        fx.chooseDataSet(0, SetValues::Keep);
    }

    void velocityRun(double beta1, double n, int end, int step)
    {
        enterVelocityRun(w->page<TabVvod>(), beta1, n, end, step);
        fx.messages->clear();
        click(w, "РасчитатьСкорУскВар1");
    }

    QStringList velocityLabels() const
    {
        const TabVelocity* t = w->page<TabVelocity>();
        return {named<QLabel>(t, "MaxW")->text(),         named<QLabel>(t, "MinW")->text(),
                named<QLabel>(t, "MaxE")->text(),         named<QLabel>(t, "MinE")->text(),
                named<QLabel>(t, "СтепНеравном")->text(), named<QLabel>(t, "ПолныйЦикл")->text()};
    }

    WindowFixture fx;
    TFormGlavn* w = nullptr;
};

double scalar(const RuntimeFolder& folder, const QString& sql)
{
    Database db;
    if (!db.open(folder.databasePath(), databasePassword()))
        return -1;
    return db.scalar(sql).toDouble();
}

} // namespace

class TestShared : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    // Program 1 writes 361 rows, program 2 then 181: the table holds program 2's rows alone, and its
    // labels are its own run's (tests/ref/velocity_window_ref.py 10 3000 360 2).
    void velocityRunsInTurn()
    {
        RuntimeFolder folder;
        Program one(folder);
        Program two(folder);
        one.velocityRun(10, 3000, 360, 1);
        QCOMPARE(scalar(folder, "SELECT COUNT(*) FROM Tab_WE"), 361.0);
        two.velocityRun(10, 3000, 360, 2);
        QVERIFY(two.fx.messages->messages.isEmpty());
        QCOMPARE(scalar(folder, "SELECT COUNT(*) FROM Tab_WE"), 181.0);
        QCOMPARE(two.w->data().velocityTable().RecordCount(), 181);
        QCOMPARE(two.velocityLabels(),
                 (QStringList{"Max W=319,00568 rad/s", "Min W=309,38648 rad/s", "Max E=3020,67 rad/s2",
                              "Min E=-3020,67 rad/s2", "Степень неравномерности U=0,0302",
                              "Полный цикл =6041,3400 rad/s2"}));
        QCOMPARE(named<QLineSeries>(two.w->page<TabVelocity>(), "SeriesГрафикW")->count(), 181);

        // And back: program 1 again owns the whole table.
        one.velocityRun(10, 3000, 360, 1);
        QCOMPARE(scalar(folder, "SELECT COUNT(*) FROM Tab_WE"), 361.0);
    }

    // While the other program holds the write lock, the run gives up with a Russian message that says
    // what to do, and the table, the labels and the state stay as they were.
    void lockedFileChangesNothing()
    {
        RuntimeFolder folder;
        Program one(folder);
        one.velocityRun(10, 3000, 180, 5);
        const QStringList labels = one.velocityLabels();
        const VelocityCalcState before = one.w->session().velocityState;
        one.w->data().connection().setBusyTimeout(300);

        Database other;
        QVERIFY(other.open(folder.databasePath(), databasePassword()));
        other.exec("BEGIN IMMEDIATE");
        one.velocityRun(20, 1000, 360, 1);
        other.rollback();

        QCOMPARE(one.fx.messages->messages.size(), 1);
        const RecordingMessageService::Message& m = one.fx.messages->messages[0];
        QCOMPARE(m.type, MessageService::Type::Error);
        QVERIFY2(
            m.text.startsWith(QStringLiteral("Файл базы данных занят другой программой. Повторите попытку")),
            qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("database is locked")), qPrintable(m.text));
        QCOMPARE(scalar(folder, "SELECT COUNT(*) FROM Tab_WE"), 37.0);
        QCOMPARE(one.velocityLabels(), labels);
        QCOMPARE(one.w->session().velocityState.W1, before.W1);
        QCOMPARE(one.w->data().velocityTable().RecordCount(), 37);
    }

    // Data sets saved by both programs land; an edit of one program is read by the other's next load,
    // and a curve edited by one is what the other's next angles run reads.
    void bothProgramsWrite()
    {
        RuntimeFolder folder;
        Program one(folder);
        Program two(folder);
        const double before = scalar(folder, "SELECT COUNT(*) FROM Tab_Dannye");
        for (Program* p : {&one, &two}) {
            named<QLineEdit>(p->w->page<TabVvod>(), "EditМодель")
                ->setText(p == &one ? QStringLiteral("Первый") : QStringLiteral("Второй"));
            click(p->w, "СохрВбазуИсхДанные");
        }
        QCOMPARE(scalar(folder, "SELECT COUNT(*) FROM Tab_Dannye"), before + 2);

        // Program 2 changes the speed of the first data set; program 1 loads it and sees the change.
        two.w->data().dataSets().setRecNo(1);
        two.w->data().dataSets().Edit();
        two.w->data().dataSets().setAsFloat("n_eng", 1234);
        two.w->data().dataSets().Post();
        QComboBox* list = named<QComboBox>(one.w->page<TabVvod>(), "ComboBox_Данные");
        list->setCurrentIndex(-1);
        list->setCurrentIndex(0);
        QCOMPARE(named<TbsSkinNumericEdit>(one.w->page<TabVvod>(), "NE_nMax")->Value(), 1234.0);

        // Program 2's curve in the file; program 1's run reads it (one point, 2000 min-1 at 9.5°).
        {
            Database db;
            QVERIFY(db.open(folder.databasePath(), databasePassword()));
            db.exec("DELETE FROM Tab_ResUgol");
            db.exec("INSERT INTO Tab_ResUgol (n, Betta) VALUES (1000, 10), (3000, 9)");
        }
        named<TRadioGroup>(one.w->page<TabVvod>(), "ВыборВарРасч")->setItemIndex(0);
        named<TbsSkinNumericEdit>(one.w->page<TabVvod>(), "NE_nMax")->setValue(2001);
        click(one.w, "РасчитатьУгВар1");
        QCOMPARE(one.w->data().permissibleCurve().RecordCount(), 2);
        QVERIFY2(named<QLabel>(one.w->page<TabAngles>(), "КоордТочПересеч")
                     ->text()
                     .contains(QStringLiteral("= 9,50 град")),
                 qPrintable(named<QLabel>(one.w->page<TabAngles>(), "КоордТочПересеч")->text()));
    }

    // A row deleted by the other program is not written back by an edit: the post says so.
    void editOfARowDeletedElsewhere()
    {
        RuntimeFolder folder;
        Program one(folder);
        RecordSet& rs = one.w->data().dataSets();
        rs.setRecNo(1);
        const int id = rs.asInteger("ID");
        {
            Database db;
            QVERIFY(db.open(folder.databasePath(), databasePassword()));
            db.exec("DELETE FROM Tab_Dannye WHERE ID = ?", {id});
        }
        rs.Edit();
        rs.setAsFloat("n_eng", 999);
        try {
            rs.Post();
            QFAIL("the post of a vanished row must fail");
        } catch (const StorageError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("удалила другая программа")),
                     e.what());
        }
        QCOMPARE(scalar(folder, QStringLiteral("SELECT COUNT(*) FROM Tab_Dannye WHERE ID = %1").arg(id)),
                 0.0);
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
