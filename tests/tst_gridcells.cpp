// The grids' cells in the user's language: the record sets hold typed values; the grid shows a
// number in the language's form and reads a number typed in it back to the value the file stores.
//
// Tab_Dannye in ORDER BY Model: row 1 "Грузовик лёгкий" (second) has W 0.045.

#include <QLocale>
#include <QtTest>

#include "database.h"
#include "gridcells.h"
#include "language.h"
#include "recordset.h"
#include "recordsetmodel.h"
#include "testsupport.h"

class TestGridCells : public QObject {
    Q_OBJECT

    struct Grid {
        explicit Grid(const RuntimeFolder& folder, const QString& sql)
        {
            folder.openDatabase(db);
            rs.setSql(sql);
            rs.open();
            rs.setFieldVisible(QStringLiteral("ID"), false);
        }
        QModelIndex cell(int row, const QString& field) const
        {
            for (int c = 0; c < records.columnCount(); ++c)
                if (records.fieldOfColumn(c) == field)
                    return cells.index(row, c);
            return {};
        }
        Database db;
        RecordSet rs{db};
        RecordSetModel records{rs};
        LocaleCells cells{records};
    };

private slots:
    void cleanup() { QVERIFY(lang::apply(lang::Language::Russian)); }

    // A number is shown in the window's language, shortest form, never grouped, small ones as the
    // labels write them; a text as it is; the typed value stays beneath.
    void shown_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("ru decimal comma") << false << 0.045 << "0,045";
        QTest::newRow("ru whole") << false << 5.0 << "5";
        QTest::newRow("ru thousands ungrouped") << false << 4555.872 << "4555,872";
        QTest::newRow("ru small without exponent") << false << 5e-05 << "0,00005";
        QTest::newRow("ru very small") << false << 1e-06 << "1E-6";
        QTest::newRow("en decimal point") << true << 0.045 << "0.045";
        QTest::newRow("en thousands ungrouped") << true << 4555.872 << "4555.872";
    }
    void shown()
    {
        QFETCH(bool, english);
        QFETCH(double, value);
        QFETCH(QString, text);
        QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
        RuntimeFolder folder;
        folder.exec({QStringLiteral("UPDATE Tab_Dannye SET W = %1 WHERE Model = 'Грузовик лёгкий'")
                         .arg(value, 0, 'g', 17)});
        Grid g(folder, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
        const QModelIndex w = g.cell(1, QStringLiteral("W"));
        QCOMPARE(w.data().toString(), text);
        QCOMPARE(w.data(Qt::EditRole), QVariant(value));
        QCOMPARE(g.cell(1, QStringLiteral("Model")).data().toString(), QStringLiteral("Грузовик лёгкий"));
    }

    // What the user types into a numeric cell, read in the window's language and stored as a number
    // (another program reads it back from the file); what cannot be read is refused with the
    // column's sentence and the cell keeps its value.
    void typed_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored"); // invalid: NULL; for a refused text the old 0.045
        QTest::addColumn<QString>("refusal"); // empty: taken
        const QString needNumber = QStringLiteral("Значение «%1» не подходит для столбца «W»: нужно число.");
        QTest::newRow("decimal comma") << false << "12,5" << QVariant(12.5) << QString();
        QTest::newRow("decimal point also read") << false << "12.5" << QVariant(12.5) << QString();
        QTest::newRow("pattern with leading zeros") << false << "005,00" << QVariant(5.0) << QString();
        QTest::newRow("negative") << false << "-409,896" << QVariant(-409.896) << QString();
        QTest::newRow("blanks around") << false << " 7,25 " << QVariant(7.25) << QString();
        QTest::newRow("grouped thousands")
            << false << QString("4\u00A0555,872") << QVariant(4555.872) << QString();
        QTest::newRow("exponent") << false << "1,5E-6" << QVariant(1.5e-6) << QString();
        QTest::newRow("empty stores NULL") << false << "" << QVariant() << QString();
        QTest::newRow("english point") << true << "12.5" << QVariant(12.5) << QString();
        QTest::newRow("letters") << false << "ноль" << QVariant(0.045) << needNumber.arg("ноль");
        QTest::newRow("two separators") << false << "1,2,3" << QVariant(0.045) << needNumber.arg("1,2,3");
        QTest::newRow("unit after the number")
            << false << "12,5 мм" << QVariant(0.045) << needNumber.arg("12,5 мм");
        QTest::newRow("beyond a double")
            << false << "1E999" << QVariant(0.045)
            << QStringLiteral(
                   "Значение «1E999» не подходит для столбца «W»: такое число столбец не вмещает.");
    }
    void typed()
    {
        QFETCH(bool, english);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        QFETCH(QString, refusal);
        QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
        RuntimeFolder folder;
        Grid g(folder, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
        const QModelIndex w = g.cell(1, QStringLiteral("W"));
        QCOMPARE(g.cells.setData(w, typed), refusal.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(!g.cells.refusal());
            g.rs.Post();
        } else {
            QVERIFY(g.cells.refusal() && g.cells.refusal()->isValueRefused());
            QCOMPARE(QString::fromUtf8(g.cells.refusal()->what()), refusal);
            QCOMPARE(g.rs.state(), RecordSet::State::Browse); // nothing pending
        }
        Database other;
        folder.openDatabase(other);
        const QVariant inFile = other.scalar(QStringLiteral("SELECT W FROM Tab_Dannye WHERE Model = ?"),
                                             {QStringLiteral("Грузовик лёгкий")});
        QCOMPARE(inFile.isValid() && !inFile.isNull(), stored.isValid());
        if (stored.isValid())
            QCOMPARE(inFile.toDouble(), stored.toDouble());
        QCOMPARE(w.data(Qt::EditRole).isValid(), stored.isValid());
    }

    // A text column takes the text as typed, numbers included.
    void textColumnKeepsTheText()
    {
        RuntimeFolder folder;
        Grid g(folder, QStringLiteral("SELECT * FROM Tab_Dannye ORDER BY Model"));
        const QModelIndex model = g.cell(1, QStringLiteral("Model"));
        QVERIFY(g.cells.setData(model, QStringLiteral("12,5")));
        QCOMPARE(model.data().toString(), QStringLiteral("12,5"));
        QCOMPARE(g.rs.asString(QStringLiteral("Model")), QStringLiteral("12,5"));
    }
};

QTEST_MAIN(TestGridCells)
#include "tst_gridcells.moc"
