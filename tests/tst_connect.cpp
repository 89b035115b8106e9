// Connecting to the database file: the record sets, the grid of data sets and the list, and every
// way the file can be unusable.
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "database.h"
#include "dbcontrols.h"
#include "language.h"
#include "programsettings.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "tabdatabase.h"
#include "testsupport.h"

namespace {
QStringList listEntries(const TFormGlavn& w)
{
    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// The connect message: a fixed first line, then the cause with the file.
QString expectedFailure(const RuntimeFolder& folder, const QString& cause)
{
    return QStringLiteral("Не удалось подключится.\r") + cause + QStringLiteral(": ")
           + QDir::toNativeSeparators(folder.path() + QStringLiteral("/Data/DB_KardVal.mdb."));
}

void setPassword(const QString& password)
{
    if (password.isNull())
        settings::remove(settings::keys::DatabasePassword);
    else
        QVERIFY(settings::write(settings::keys::DatabasePassword, password));
}

QStringList rowsOf(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Модель %1', %1)")
                     .arg(i, 2, 10, QLatin1Char('0'));
    return names;
}
} // namespace

class TestConnect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void cleanup() { setPassword(QString()); }

    void connectsAndFillsTheList()
    {
        RuntimeFolder folder;
        // Two equal names give two equal entries; the list follows the query's order.
        folder.exec({QStringLiteral("DELETE FROM Tab_Dannye"),
                     QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Волга', 1)"),
                     QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Автобус', 2)"),
                     QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Волга', 3)")});
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(fx.connectDatabase());

        QVERIFY(fx.messages->messages.isEmpty());
        QVERIFY(!connectButton(w)->isVisibleTo(&w));
        QCOMPARE(listEntries(w), (QStringList{"Автобус", "Волга", "Волга"}));
        auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
        QVERIFY(w.data().permissibleCurve().isActive() && w.data().velocityTable().isActive()
                && w.data().dataSets().isActive());
        QVERIFY(!w.data().velocityAggregates().isActive());
    }

    void gridColumnsAndCurrentRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("no rows") << 0 << 0;
        QTest::newRow("fewer than 15") << 4 << 4;
        QTest::newRow("exactly 15") << 15 << 15;
        QTest::newRow("more than 15") << 20 << 15;
    }

    void gridColumnsAndCurrentRow()
    {
        QFETCH(int, rows);
        QFETCH(int, currentRow);
        RuntimeFolder folder;
        folder.exec(QStringList{QStringLiteral("DELETE FROM Tab_Dannye")} + rowsOf(rows));
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        TFormGlavn& w = *fx.window;

        QCOMPARE(listEntries(w).size(), rows);
        QCOMPARE(w.data().dataSets().RecNo(), currentRow);
        auto* grid = w.findChild<TDBGrid*>(QStringLiteral("DBGrid_Данные"));
        QVERIFY(grid);
        // ID is hidden: the grid starts with Model, then the twenty values.
        QCOMPARE(grid->model()->columnCount(), 21);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Model"));
        QCOMPARE(grid->columnWidth(0), 300);
        for (int c = 1; c <= 15; ++c)
            QCOMPARE(grid->columnWidth(c), 150);
    }

    void failuresNameTheFileAndRetryWorks_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << "missing"
                                      << "Не найден файл базы";
        // An encrypted file read with a wrong key and a file of other bytes look alike to the engine.
        QTest::newRow("wrong password") << "password"
                                        << "Неверный пароль базы данных, или файл не является базой данных";
        QTest::newRow("not a database") << "garbage"
                                        << "Неверный пароль базы данных, или файл не является базой данных";
        QTest::newRow("a folder in its place") << "folder"
                                               << "Это не файл базы данных";
        QTest::newRow("missing table") << "table"
                                       << "В файле базы нет нужной таблицы или столбца";
        // Another program holds the file beyond the busy wait (about five seconds).
        QTest::newRow("locked by another program") << "locked"
                                                   << "Файл базы данных занят другой программой";
    }

    void failuresNameTheFileAndRetryWorks()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        RuntimeFolder folder;
        const QString db = folder.databasePath();
        const QString aside = db + QStringLiteral(".aside");
        Database other; // another program's connection
        if (fault == QLatin1String("missing")) {
            QVERIFY(QFile::rename(db, aside));
        } else if (fault == QLatin1String("password")) {
            setPassword(QStringLiteral("not the password"));
        } else if (fault == QLatin1String("garbage")) {
            QVERIFY(QFile::rename(db, aside));
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QFile::rename(db, aside));
            QVERIFY(QDir().mkdir(db));
        } else if (fault == QLatin1String("locked")) {
            QVERIFY(other.open(db, databasePassword()));
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        } else {
            folder.exec({QStringLiteral("ALTER TABLE Tab_WE RENAME TO Tab_WE_old")});
        }

        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        QVERIFY(!fx.connectDatabase());
        QCOMPARE(fx.messages->texts(), QStringList{expectedFailure(folder, cause)});
        QCOMPARE(fx.messages->messages.first().type, MessageService::Type::Information);
        QVERIFY(!fx.messages->messages.first().detail.isEmpty());
        QVERIFY(!fx.messages->messages.first().detail.contains(QStringLiteral("mirolvunes")));
        QCOMPARE(connectButton(w)->text(), QStringLiteral("Подключить....."));
        QVERIFY(connectButton(w)->isVisibleTo(&w));
        QVERIFY(fault != QLatin1String("missing") || !QFile::exists(db)); // nothing created

        // Remove the fault; pressing again runs the whole sequence.
        if (fault == QLatin1String("missing") || fault == QLatin1String("garbage")
            || fault == QLatin1String("folder")) {
            QFile::remove(db);
            QDir().rmdir(db);
            QVERIFY(QFile::rename(aside, db));
        } else if (fault == QLatin1String("password")) {
            setPassword(QString());
        } else if (fault == QLatin1String("locked")) {
            other.rollback();
        } else {
            folder.exec({QStringLiteral("ALTER TABLE Tab_WE_old RENAME TO Tab_WE")});
        }
        fx.messages->clear();
        QVERIFY(fx.connectDatabase());
        QVERIFY(fx.messages->messages.isEmpty());
        QVERIFY(!listEntries(w).isEmpty());
    }

    // A wrong password is told wholly in the window's language: the message and its detail alike
    // (the engine's own words are English whatever the window speaks), and the password in neither.
    void wrongPasswordInTheWindowsLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("cause");
        QTest::newRow("Russian window")
            << false << "Неверный пароль базы данных, или файл не является базой данных";
        QTest::newRow("English window") << true << "Wrong database password, or the file is not a database";
    }
    void wrongPasswordInTheWindowsLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, cause);
        QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
        const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
        RuntimeFolder folder;
        const QString password = QStringLiteral("mirolvunez");
        setPassword(password);
        WindowFixture fx(folder);
        QVERIFY(!fx.connectDatabase());
        QCOMPARE(fx.messages->messages.size(), 1);
        const auto& m = fx.messages->messages.first();
        QVERIFY2(m.text.contains(cause), qPrintable(m.text));
        QVERIFY2(m.detail.contains(cause), qPrintable(m.detail));
        // The file's name is the only text of another alphabet.
        const QString file = QDir::toNativeSeparators(folder.databasePath());
        const QRegularExpression foreign(english ? QStringLiteral("[А-яЁё]") : QStringLiteral("[A-Za-z]"));
        for (QString text : {m.text, m.detail}) {
            QVERIFY(!text.contains(password));
            text.remove(file);
            QVERIFY2(!text.contains(foreign), qPrintable(text));
        }
    }

    void editedCellReachesTheFile()
    {
        RuntimeFolder folder;
        folder.exec({QStringLiteral("DELETE FROM Tab_Dannye"),
                     QStringLiteral("INSERT INTO Tab_Dannye (Model, n_eng) VALUES ('Грузовик', 2600)")});
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        auto* grid = fx.window->findChild<TDBGrid*>(QStringLiteral("DBGrid_Данные"));
        QAbstractItemModel* model = grid->model();
        auto* nav = fx.window->findChild<TDBNavigator*>(QStringLiteral("DBNavigator1"));
        auto stored = [&folder] {
            Database db;
            if (!db.open(folder.databasePath(), databasePassword()))
                return -1.0;
            return db
                .scalar(QStringLiteral("SELECT n_eng FROM Tab_Dannye WHERE Model = ?"),
                        {QStringLiteral("Грузовик")})
                .toDouble();
        };

        // The edit is pending until posted; cancel drops it.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("2800")));
        nav->click(TDBNavigator::nbCancel);
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("2600"));

        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("2700,5")));
        QCOMPARE(stored(), 2600.0);
        nav->click(TDBNavigator::nbPost);
        QCOMPARE(stored(), 2700.5);
    }

    // A row the file refuses is not dropped when the user moves on: the message says so and the
    // grid stays on the row with what was typed, so it can be corrected or cancelled.
    void refusedRowIsReportedAndKept()
    {
        RuntimeFolder folder;
        folder.exec(
            {QStringLiteral("CREATE TRIGGER refuse_big BEFORE UPDATE ON Tab_Dannye WHEN NEW.n_eng > 9000 "
                            "BEGIN SELECT RAISE(ABORT, 'n_eng too large'); END")});
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        auto* grid = fx.window->findChild<TDBGrid*>(QStringLiteral("DBGrid_Данные"));
        QAbstractItemModel* model = grid->model();
        RecordSet& rs = fx.window->data().dataSets();
        grid->setCurrentIndex(model->index(0, 1));
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("9500")));
        fx.messages->clear();

        grid->setCurrentIndex(model->index(1, 1)); // leaving the row posts it
        QCOMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(fx.messages->messages[0].type, MessageService::Type::Error);
        QVERIFY2(fx.messages->messages[0].detail.contains(QStringLiteral("n_eng too large")),
                 qPrintable(fx.messages->messages[0].detail));
        QCOMPARE(rs.RecNo(), 1);
        QCOMPARE(rs.state(), RecordSet::State::Edit);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("9500"));

        // Corrected, the row is written when left.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("5000")));
        grid->setCurrentIndex(model->index(1, 1));
        QCOMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(rs.state(), RecordSet::State::Browse);
    }

    void refusedCellKeepsTheText_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key"); // what ends the edit
        QTest::addColumn<QString>("need");

        const QString number = QStringLiteral("нужно число");
        const QString beyond = QStringLiteral("такое число столбец не вмещает");
        const QString data = QStringLiteral("DBGrid_Данные");
        const QString curve = QStringLiteral("GridInerUskor");
        QTest::newRow("word, Enter") << curve << "n"
                                     << "abc" << int(Qt::Key_Return) << number;
        QTest::newRow("unit typed along, Tab") << curve << "Betta"
                                               << "7,5 град" << int(Qt::Key_Tab) << number;
        QTest::newRow("two decimal commas") << data << "n_eng"
                                            << "2,5,0" << int(Qt::Key_Return) << number;
        QTest::newRow("digits grouped out of threes") << data << "n_eng"
                                                      << "30 00" << int(Qt::Key_Return) << number;
        QTest::newRow("lone minus") << data << "W"
                                    << "-" << int(Qt::Key_Tab) << number;
        QTest::newRow("beyond a double") << data << "n_eng"
                                         << "1E999" << int(Qt::Key_Return) << beyond;
        QTest::newRow("below a double") << curve << "n"
                                        << "1E-999" << int(Qt::Key_Enter) << beyond;
    }

    // A text the column cannot take is told with the column's name; the editor stays open on the
    // cell with what was typed, and the row keeps its value.
    void refusedCellKeepsTheText()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, need);
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        fx.window->show();
        auto* view = fx.window->findChild<TDBGrid*>(grid);
        QVERIFY(view);
        QAbstractItemModel* model = view->model();
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == field)
                column = c;
        QVERIFY(column >= 0);
        const QModelIndex cell = model->index(0, column);
        const QString before = cell.data().toString();
        fx.messages->clear();

        view->setCurrentIndex(cell);
        view->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        QVERIFY(editor);
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key(key));
        QTRY_COMPARE(fx.messages->messages.size(), 1);
        QCOMPARE(fx.messages->messages[0].type, MessageService::Type::Error);
        QCOMPARE(fx.messages->messages[0].text,
                 QStringLiteral("Значение «%1» не подходит для столбца «%2»: %3.").arg(typed, field, need));

        editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        QVERIFY2(editor, "the editor did not stay open on the cell");
        QCOMPARE(editor->text(), typed);
        QCOMPARE(view->currentIndex(), cell);
        QCOMPARE(cell.data().toString(), before);
        QCOMPARE(view->recordSet()->state(), RecordSet::State::Browse);
        QCOMPARE(fx.messages->messages.size(), 1);
    }

    void navigatorDeleteAsksFirst()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        TFormGlavn& w = *fx.window;
        auto* nav = w.findChild<TDBNavigator*>(QStringLiteral("DBNavigator1"));
        QVERIFY(nav);
        QVERIFY(!nav->button(TDBNavigator::nbInsert)); // data sets are added by the save button
        const int before = w.data().dataSets().RecordCount();

        fx.messages->confirmAnswer = false;
        nav->click(TDBNavigator::nbDelete);
        QCOMPARE(fx.messages->questions.size(), 1);
        QCOMPARE(w.data().dataSets().RecordCount(), before);

        fx.messages->confirmAnswer = true;
        nav->click(TDBNavigator::nbDelete);
        QCOMPARE(w.data().dataSets().RecordCount(), before - 1);
        Database db;
        QVERIFY(db.open(folder.databasePath(), databasePassword()));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt(), before - 1);
    }
};

QTEST_MAIN(TestConnect)
#include "tst_connect.moc"
