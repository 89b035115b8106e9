// A database file the user may only read (a shared folder, a copied-in install): the window
// connects, loads data sets and runs every calculation; a save or a grid edit is refused with one
// read-only message and loses nothing typed; a file the user may not read says so on connect.
//
// File permissions do not hold root back, so this program must run held to them: CTest starts it
// through tests/unprivileged.sh, which under root takes away the capabilities that override them.
//
// Reference values, as in the window tests they come from:
// - the permissible angle on the curve (1000, 10), (2000, 8), (3000, 6), (4000, 4.5) at 2501 min-1:
//   read off the straight segment by hand, 2500 -> 7 degrees (tst_angles);
// - the critical-speed tab's start values: n = 3307 / 0.65 = 5087.7 min-1 (tst_critical, by hand);
// - the velocity run 10 degrees, 3000 min-1, 0..180 by 5: tests/ref/velocity_window_ref.py 10 3000 180 5.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "database.h"
#include "dbcontrols.h"
#include "filehash.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "support/filemodes.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

namespace {

// Written out here, not taken from the program: a change of the wording shows.
const QString kReadOnly = QStringLiteral("Файл базы данных открыт только для чтения: изменения не записаны.");

// A data set whose values pass every check of the angles run (the inputs of tst_angles' window).
const QString kDataSet = QStringLiteral(
    "INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU, L, a, b, e, f, \"Lsвар1\", Betta1, Betta2) "
    "VALUES ('Проба', 2501, 0.05, 1000, 0.1, 1, 0.1, 0.2, 0.1, 0.15, 1000, 3.07, 2)");

// What the user has typed on the input tab: every numeric field and the model name.
QStringList typedTexts(const TFormGlavn& w)
{
    QStringList out;
    for (const TbsSkinNumericEdit* f : w.page<TabVvod>()->findChildren<TbsSkinNumericEdit*>())
        out << f->objectName() + QLatin1Char('=') + QString::number(f->Value(), 'g', 17);
    out << named<QLineEdit>(w.page<TabVvod>(), "EditМодель")->text();
    return out;
}

// The user starts an edit of a grid cell: a double click on it, or typing into it.
void startCellEdit(TDBGrid* grid, const QModelIndex& cell, bool typing)
{
    grid->setCurrentIndex(cell);
    if (typing) {
        QTest::keyClick(grid, Qt::Key_9);
    } else {
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
}

} // namespace

class TestReadOnly : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initTestEnvironment();
        QVERIFY2(filePermissionsEnforced(),
                 "file permissions do not apply to this user (root): run it through tests/unprivileged.sh");
    }

    void readOnlyFile_data();
    void readOnlyFile();
    void unreadableFile_data();
    void unreadableFile();
};

void TestReadOnly::readOnlyFile_data()
{
    QTest::addColumn<bool>("folderToo");
    QTest::newRow("file read-only") << false;
    QTest::newRow("file and folder read-only") << true;
}

void TestReadOnly::readOnlyFile()
{
    QFETCH(bool, folderToo);
    RuntimeFolder folder;
    folder.exec({QStringLiteral("DELETE FROM Tab_ResUgol"),
                 QStringLiteral("INSERT INTO Tab_ResUgol (n, Betta) VALUES (1000, 10), (2000, 8), (3000, 6), "
                                "(4000, 4.5)"),
                 kDataSet});
    const QString db = folder.databasePath();
    FileModes modes;
    QVERIFY(modes.set(db, kReadOnlyFile));
    if (folderToo)
        QVERIFY(modes.set(QFileInfo(db).absolutePath(), kReadOnlyFolder));
    const QByteArray before = fileHash(db);

    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY2(fx.connectDatabase(), qPrintable(fx.messages->texts().join(QLatin1Char('|'))));
    QVERIFY(fx.messages->messages.isEmpty());
    QVERIFY(w.data().connection().isReadOnly());

    // A data set loads into the fields.
    TabVvod* in = w.page<TabVvod>();
    fx.chooseDataSet(QStringLiteral("Проба"));
    QVERIFY(fx.messages->messages.isEmpty());
    QCOMPARE(named<TbsSkinNumericEdit>(in, "NE_nMax")->Value(), 2501.0);
    QCOMPARE(named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->Value(), 3.07);

    // The angles read the curve of the file.
    named<TRadioGroup>(in, "ВыборВарРасч")->setItemIndex(0);
    TabAngles* angles = w.page<TabAngles>();
    named<QPushButton>(angles, "РасчитатьУгВар1")->click();
    QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join(QLatin1Char('|'))));
    QCOMPARE(
        named<QLabel>(angles, "КоордТочПересеч")->text(),
        QStringLiteral("Допуск-й пространственный угол (точ. пересеч-я графиков)= 7,00 град > 03,07 ОК"));

    TabCritical* critical = w.page<TabCritical>();
    named<QPushButton>(critical, "Rash_Kritih_chastotu")->click();
    QVERIFY(fx.messages->messages.isEmpty());
    QCOMPARE(named<TbsSkinNumericEdit>(critical, "НЕ_кард_вала")->text(), QStringLiteral("5087,7"));

    // The velocity run writes its rows where it may (a table of the connection) and shows them.
    TabVelocity* velocity = w.page<TabVelocity>();
    named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(10);
    named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(3000);
    named<TbsSkinNumericEdit>(in, "NE_Al_до")->setValue(180);
    named<TbsSkinNumericEdit>(in, "NE_ШагУгла")->setValue(5);
    named<QPushButton>(velocity, "РасчитатьСкорУскВар1")->click();
    QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join(QLatin1Char('|'))));
    QCOMPARE(named<TDBGrid>(velocity, "DBGrid2")->model()->rowCount(), 37);
    QCOMPARE(named<QLineSeries>(velocity, "SeriesГрафикW")->count(), 37);
    QCOMPARE(named<QLabel>(velocity, "MaxW")->text(), QStringLiteral("Max W=319,00568 rad/s"));
    QCOMPARE(named<QLabel>(velocity, "MinE")->text(), QStringLiteral("Min E=-3013,92 rad/s2"));
    QCOMPARE(named<QLabel>(velocity, "СтепНеравном")->text(),
             QStringLiteral("Степень неравномерности U=0,0302"));

    // The window says where it works and that it may only read; the save button is disabled and says
    // why, and a save that is run all the same is refused before it asks or starts anything; what was
    // typed stays.
    auto* source = w.findChild<QLabel*>(QStringLiteral("ИсточникДанных"));
    QVERIFY(source && source->isVisibleTo(&w));
    QVERIFY2(source->toolTip().contains(QDir::toNativeSeparators(db)), qPrintable(source->toolTip()));
    QVERIFY2(source->toolTip().endsWith(QStringLiteral(" — только чтение")), qPrintable(source->toolTip()));
    named<QLineEdit>(in, "EditМодель")->setText(QStringLiteral("Проба"));
    named<TbsSkinNumericEdit>(in, "NE_W")->setValue(0.07);
    const QStringList typed = typedTexts(w);
    const int sets = w.data().dataSets().RecordCount();
    auto* save = named<QPushButton>(in, "СохрВбазуИсхДанные");
    QVERIFY(!save->isEnabled());
    QCOMPARE(save->toolTip(), kReadOnly);
    save->click();
    QVERIFY(fx.messages->messages.isEmpty());
    emit w.page<TabVvod>()->saveRequested(); // the save asked for all the same
    QCOMPARE(fx.messages->texts(), QStringList{kReadOnly});
    QVERIFY(fx.messages->questions.isEmpty());
    QCOMPARE(typedTexts(w), typed);
    QCOMPARE(w.data().dataSets().state(), RecordSet::State::Browse);
    QCOMPARE(w.data().dataSets().RecordCount(), sets);

    // Neither grid opens an editor, and each says why in its tooltip; no row is left pending.
    struct Grid {
        TDBGrid* grid;
        RecordSet* rows;
    };
    const Grid grids[] = {{w.findChild<TDBGrid*>(QStringLiteral("DBGrid_Данные")), &w.data().dataSets()},
                          {named<TDBGrid>(angles, "GridInerUskor"), &w.data().permissibleCurve()}};
    for (const Grid& g : grids) {
        for (bool typing : {true, false}) {
            fx.messages->clear();
            const QModelIndex cell = g.grid->model()->index(0, 1);
            const QString value = cell.data().toString();
            startCellEdit(g.grid, cell, typing);
            const QByteArray where = g.grid->objectName().toUtf8() + (typing ? ", typing" : ", double click");
            QVERIFY2(fx.messages->messages.isEmpty(),
                     where + ": " + fx.messages->texts().join(QLatin1Char('|')).toUtf8());
            QCOMPARE(g.grid->toolTip(), kReadOnly);
            QVERIFY2(!g.grid->indexWidget(cell), where); // no editor open
            QCOMPARE(g.rows->state(), RecordSet::State::Browse);
            QCOMPARE(cell.data().toString(), value);
        }
    }

    // The navigator's changing buttons are disabled with the same text; its delete, run all the same,
    // is refused with it and the row stays.
    fx.messages->clear();
    fx.messages->confirmAnswer = true;
    auto* navigator = w.findChild<TDBNavigator*>(QStringLiteral("DBNavigator1"));
    for (auto b : {TDBNavigator::nbInsert, TDBNavigator::nbDelete, TDBNavigator::nbPost})
        if (QToolButton* button = navigator->button(b)) {
            QVERIFY(!button->isEnabled());
            QCOMPARE(button->toolTip(), kReadOnly);
        }
    QVERIFY(navigator->button(TDBNavigator::nbNext)->isEnabled());
    navigator->click(TDBNavigator::nbDelete);
    QCOMPARE(fx.messages->texts(), QStringList{kReadOnly});
    QCOMPARE(w.data().dataSets().RecordCount(), sets);

    // Closing posts nothing and says nothing; the file is as it was.
    fx.messages->clear();
    w.close();
    QVERIFY(fx.messages->messages.isEmpty());
    QCOMPARE(fileHash(db), before);
    QVERIFY(!QFile::exists(db + QStringLiteral("-journal")));
}

void TestReadOnly::unreadableFile_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("file without read permission") << false;
    QTest::newRow("folder without search permission") << true;
}

// The user used to be told the file was not found although it was there.
void TestReadOnly::unreadableFile()
{
    QFETCH(bool, folder);
    RuntimeFolder runtime;
    const QString db = runtime.databasePath();
    WindowFixture fx(runtime);
    FileModes modes;
    if (folder)
        QVERIFY(modes.set(QFileInfo(db).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    else
        QVERIFY(modes.set(db, {}));
    fx.messages->clear();

    QVERIFY(!fx.connectDatabase());
    QCOMPARE(fx.messages->texts(),
             QStringList{QStringLiteral("Не удалось подключится.\rНет права чтения файла базы данных: ")
                         + QDir::toNativeSeparators(db) + QLatin1Char('.')});
    QVERIFY(!fx.messages->messages.first().detail.isEmpty());
}

QTEST_MAIN(TestReadOnly)
#include "tst_readonly.moc"
