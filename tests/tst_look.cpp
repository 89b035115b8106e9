// How the landed tabs look to the user: the layout's fonts as they resolve and as they render, message
// boxes as wide as their titles, the About text off its border, grid columns wide enough for their
// values with the quantity and unit over each title, value marks on their points, round axis steps.
//
// Reference values are worked out by hand:
// - fonts: the layout's family, pixel size and weight of each control; Times New Roman resolves to its
//   metric twin Liberation Serif, Trebuchet MS to DejaVu Sans;
// - axis scales: data padded by 5 % of its span (never across zero), then the smallest step of
//   1, 2, 2.5, 5 x 10^k that needs at most seven intervals (see each row);
// - mark places: a point's position read off the axis ranges and the plot area by proportion.
#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>
#include <cstdlib>

#include "UnitGlavn.h"
#include "Unit_o_prilojenii.h"
#include "chartbinding.h"
#include "dbcontrols.h"
#include "messageservice.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordsetmodel.h"
#include "startup.h"
#include "support/near.h"
#include "tabangles.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"
#include "widgets.h"

namespace {

// The permissible-angle curve of the checks below: it ends at 20 degrees at 500 min-1.
const QString kCurve = QStringLiteral("(500, 20), (1000, 16.5), (2000, 8.67), (6000, 2.6)");

QWidget* part(QWidget* w, const QString& which)
{
    if (which == QLatin1String("tabBar"))
        return qobject_cast<QTabWidget*>(w)->tabBar();
    if (which == QLatin1String("lineEdit"))
        return qobject_cast<QComboBox*>(w)->lineEdit();
    if (which == QLatin1String("header"))
        return qobject_cast<QTableView*>(w)->horizontalHeader();
    return w;
}

// Ink of a text painted black on white, summed over the picture (one unit per black pixel).
double inkOf(const QFont& font, const QString& text, QImage* picture = nullptr)
{
    QImage img(700, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(5, 44, text);
    p.end();
    double ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += (255 - qGray(img.pixel(x, y))) / 255.0;
    if (picture)
        *picture = img;
    return ink;
}

// The widest run of blank columns between the first and last inked column of a painted word: the
// gap a reader sees inside the word.
int widestGap(const QFont& font, const QString& word)
{
    QImage img;
    inkOf(font, word, &img);
    QList<bool> inked(img.width());
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height() && !inked[x]; ++y)
            inked[x] = qGray(img.pixel(x, y)) < 160;
        if (inked[x]) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    int widest = 0, run = 0;
    for (int x = first; x <= last; ++x) {
        run = inked[x] ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

// The forms' Tahoma, as the program builds it.
QFont tahoma(int pixels, bool bold)
{
    return pixelFont(pixels, bold);
}

/// The main window over a folder whose curve is kCurve, connected, shown, with the first stored data
/// set loaded into the inputs.
struct ShownWindow {
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    TFormGlavn* w = nullptr;

    ShownWindow()
    {
        folder.exec({QStringLiteral("DELETE FROM Tab_ResUgol"),
                     QStringLiteral("INSERT INTO Tab_ResUgol (n, Betta) VALUES ") + kCurve});
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        fx->connectOrAbort();
        fx->chooseDataSet(0);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the main window is not shown");
    }
};

// Where a point stands in the chart's coordinates, read off the axis ranges and the plot area.
QPointF placeOnPlot(QChart* chart, QXYSeries* series, const QPointF& value)
{
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    for (QAbstractAxis* a : series->attachedAxes()) {
        if (a->orientation() == Qt::Horizontal)
            x = qobject_cast<QValueAxis*>(a);
        else
            y = qobject_cast<QValueAxis*>(a);
    }
    const QRectF plot = chart->plotArea();
    return {plot.left() + (value.x() - x->min()) / (x->max() - x->min()) * plot.width(),
            plot.bottom() - (value.y() - y->min()) / (y->max() - y->min()) * plot.height()};
}

// Every mark centred just above its point's marker: its text's bottom centre on the point's X and
// between the marker's top edge and a few pixels above it.
void checkMarksOnPoints(QChart* chart, QXYSeries* series, const ValueMarks* marks)
{
    QApplication::processEvents(); // the chart's layout is settled, as when the user looks at it
    const QList<QPointF> points = series->points();
    const QList<QPointF> anchors = marks->anchors();
    QCOMPARE(anchors.size(), points.size());
    const double markerTop = series->markerSize() / 2;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF at = placeOnPlot(chart, series, points[i]);
        // The same place as the chart's own mapping, within a pixel of rounding.
        QCOMPARE_NEAR(chart->mapToPosition(points[i], series).x(), at.x(), 1.0);
        QCOMPARE_NEAR(chart->mapToPosition(points[i], series).y(), at.y(), 1.0);
        QCOMPARE_NEAR(anchors[i].x(), at.x(), 2.0);
        QCOMPARE_NEAR(anchors[i].y(), at.y() - markerTop - 2, 2.0);
    }
}

} // namespace

Q_DECLARE_METATYPE(MessageService::Type)

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initTestEnvironment();
        // The look is checked as the program shows it: with its visual style.
        QVERIFY(TrySetStyle(*qApp, "Windows10 Blue"));
    }

    // Family, pixel size and weight of representative controls of every tab, as the layout names
    // them and as they resolve.
    void layoutFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("family"); // resolved family
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");

        const QString tahoma = QStringLiteral("Tahoma");
        const QString times = QStringLiteral("Liberation Serif");
        QTest::newRow("connect button") << "Подлючиться"
                                        << "" << tahoma << 27 << true;
        QTest::newRow("main tabs") << "ЗакладкиГлавные"
                                   << "tabBar" << tahoma << 16 << true;
        QTest::newRow("inner tabs") << "ЗакладкиВар1"
                                    << "tabBar" << tahoma << 16 << true;
        QTest::newRow("input: list label") << "StaticText24"
                                           << "" << tahoma << 16 << true;
        QTest::newRow("input: list") << "ComboBox_Данные"
                                     << "" << tahoma << 16 << true;
        QTest::newRow("input: list's text") << "ComboBox_Данные"
                                            << "lineEdit" << tahoma << 16 << true;
        QTest::newRow("input: model name") << "EditМодель"
                                           << "" << tahoma << 16 << true;
        QTest::newRow("input: save button") << "СохрВбазуИсхДанные"
                                            << "" << tahoma << 16 << true;
        QTest::newRow("input: shaft label") << "StaticText1"
                                            << "" << tahoma << 16 << true;
        QTest::newRow("input: interval label") << "StaticText61"
                                               << "" << tahoma << 15 << true;
        QTest::newRow("input: field") << "NE_nMax"
                                      << "" << times << 15 << true;
        QTest::newRow("angles: button") << "РасчитатьУгВар1"
                                        << "" << tahoma << 19 << true;
        QTest::newRow("angles: caption") << "КоэфРазностиУглов"
                                         << "" << tahoma << 16 << true;
        QTest::newRow("angles: grid cells") << "GridInerUskor"
                                            << "" << tahoma << 13 << true;
        QTest::newRow("angles: grid titles") << "GridInerUskor"
                                             << "header" << tahoma << 16 << true;
        QTest::newRow("velocity: button") << "РасчитатьСкорУскВар1"
                                          << "" << tahoma << 19 << true;
        QTest::newRow("velocity: grid cells") << "DBGrid2"
                                              << "" << tahoma << 13 << true;
        QTest::newRow("velocity: grid titles") << "DBGrid2"
                                               << "header" << tahoma << 16 << true;
        QTest::newRow("3D: rotation button") << "Вращение"
                                             << "" << tahoma << 16 << true;
        QTest::newRow("report: title label") << "StaticText25"
                                             << "" << tahoma << 21 << true;
        QTest::newRow("report: title") << "ПримечаниеВывода"
                                       << "" << tahoma << 19 << true;
        QTest::newRow("report: button") << "SpeedButton1"
                                        << "" << tahoma << 27 << true;
        QTest::newRow("database: grid") << "DBGrid_Данные"
                                        << "" << tahoma << 16 << true;
        QTest::newRow("database: titles") << "DBGrid_Данные"
                                          << "header" << tahoma << 16 << true;
        QTest::newRow("critical: button") << "Rash_Kritih_chastotu"
                                          << "" << tahoma << 16 << true;
    }

    void layoutFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);

        RuntimeFolder folder;
        WindowFixture fx(folder);
        QVERIFY(fx.connectDatabase());
        auto* found = fx.window->findChild<QWidget*>(name);
        QVERIFY2(found, qPrintable(name));
        QWidget* w = ::part(found, part);
        w->ensurePolished();
        const QFontInfo info(w->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
    }

    // A bold caption must look bold: more ink than the regular weight, and gaps inside a word no
    // more than a pixel wider than the regular weight's (a bold face drawn with regular outlines on
    // bold advances fails both: same ink, gaps three pixels wider at 16 px).
    void boldRendersBold_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("word");
        QTest::newRow("connect button, 27 px") << 27 << "Подключиться";
        QTest::newRow("calculate button, 19 px") << 19 << "Расчитать";
        QTest::newRow("tab caption, 16 px") << 16 << "Вельмар";
        QTest::newRow("grid cell, 13 px") << 13 << "Alfa2";
    }

    void boldRendersBold()
    {
        QFETCH(int, pixels);
        QFETCH(QString, word);
        const QFont regular = tahoma(pixels, false);
        const QFont bold = tahoma(pixels, true);
        QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
        const double regularInk = inkOf(regular, word);
        const double boldInk = inkOf(bold, word);
        QVERIFY2(boldInk >= 1.3 * regularInk,
                 qPrintable(QStringLiteral("bold ink %1, regular ink %2").arg(boldInk).arg(regularInk)));
        const int boldGap = widestGap(bold, word);
        const int regularGap = widestGap(regular, word);
        QVERIFY2(
            boldGap <= regularGap + 1,
            qPrintable(QStringLiteral("widest gap bold %1 px, regular %2 px").arg(boldGap).arg(regularGap)));
    }

    // A message box is wide enough for its title and the title bar's icon and buttons (at least
    // 150 px beside the title), however short its text.
    void messageBoxFitsTitle_data()
    {
        QTest::addColumn<int>("question"); // 0 a message, 1 OK/Cancel, 2 Yes/No
        QTest::addColumn<MessageService::Type>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons"); // in Russian, as a Russian desktop shows them
        QTest::newRow("information, short text") << 0 << MessageService::Type::Information << "Введено"
                                                 << "Информация" << QStringList{"&Да"};
        QTest::newRow("error, short text") << 0 << MessageService::Type::Error << "Lcard =0"
                                           << "Ошибка" << QStringList{"&Да"};
        QTest::newRow("question") << 1 << MessageService::Type::Information << "Удалить запись?"
                                  << "Подтверждение" << QStringList{"OK", "Отмена"};
        QTest::newRow("yes or no") << 2 << MessageService::Type::Information << "Заменить?"
                                   << "Подтверждение" << QStringList{"&Да", "&Нет"};
    }

    void messageBoxFitsTitle()
    {
        QFETCH(int, question);
        QFETCH(MessageService::Type, type);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);

        QWidget parent;
        DialogMessageService service(&parent);
        QString seenTitle;
        QStringList seenButtons;
        int seenWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenTitle = box->windowTitle();
            seenWidth = box->width();
            for (QAbstractButton* b : box->buttons())
                seenButtons.append(b->text());
            box->buttons().first()->click();
        });
        if (question == 1)
            service.confirm(text);
        else if (question == 2)
            service.ask(text);
        else
            service.show(text, type, {});
        QCOMPARE(seenTitle, title);
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        const int titleWidth = QFontMetrics(tahoma(16, true)).horizontalAdvance(title);
        QVERIFY2(seenWidth >= titleWidth + 150,
                 qPrintable(QStringLiteral("box %1 px, title %2 px").arg(seenWidth).arg(titleWidth)));
    }

    // Every numeric field shows its whole text after every calculation, for every stored data set
    // and both schemes ("3014,39" showed as "014,39", "1980,0" lost its last digit). The room a field
    // has for its text is read as QLineEdit lays it out: the style's contents rectangle less the
    // text margins and two pixels a side, and a pixel for the cursor.
    void fieldsShowWholeValues()
    {
        ShownWindow sw;
        TFormGlavn& w = *sw.w;
        auto room = [](QLineEdit* e) {
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.lineWidth =
                e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
            opt.midLineWidth = 0;
            opt.state |= QStyle::State_Sunken;
            opt.features = QStyleOptionFrame::None;
            const QRect r = e->style()
                                ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                                .marginsRemoved(e->textMargins());
            return r.width() - 2 * 2;
        };
        QStringList cut;
        // The columns where a caption beside a field has drawn letters, in the parent's coordinates:
        // read off the caption as it is drawn (its pixels against its background).
        auto inkColumns = [](QLabel* label) {
            QList<int> columns;
            const QImage img = label->grab().toImage();
            const QRgb ground = img.pixel(0, 0);
            for (int x = 0; x < img.width(); ++x)
                for (int y = 0; y < img.height(); ++y) {
                    const QRgb p = img.pixel(x, y);
                    if (std::abs(qGray(p) - qGray(ground)) > 80) {
                        columns << label->x() + x;
                        break;
                    }
                }
            return columns;
        };
        auto check = [&](const QString& when) {
            QApplication::processEvents();
            for (TbsSkinNumericEdit* e : w.findChildren<TbsSkinNumericEdit*>()) {
                const int needed = e->fontMetrics().horizontalAdvance(e->text()) + 1;
                if (needed > room(e))
                    cut << QStringLiteral("%1 \"%2\" (%3): %4 px for %5")
                               .arg(e->objectName(), e->text(), when)
                               .arg(room(e))
                               .arg(needed);
                // A field or caption hidden itself (the other scheme's) is left out; one on a tab not
                // shown is checked as it would show.
                if (e->isHidden() || !e->parentWidget())
                    continue;
                // Nor does a field cover the letters of a caption on its row (its unit, its name); a picture
                // beneath fields is no caption.
                for (QLabel* l : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                    if (l->text().isEmpty() || l->isHidden() || l->y() >= e->y() + e->height()
                        || l->y() + l->height() <= e->y() || !l->geometry().intersects(e->geometry()))
                        continue;
                    for (int x : inkColumns(l))
                        if (x >= e->x() && x < e->x() + e->width()) {
                            cut << QStringLiteral("%1 \"%2\" (%3) covers \"%4\" at x %5")
                                       .arg(e->objectName(), e->text(), when, l->text())
                                       .arg(x);
                            break;
                        }
                }
            }
        };
        check(QStringLiteral("start"));
        QComboBox* list = named<QComboBox>(w.page<TabVvod>(), "ComboBox_Данные");
        for (int set = 0; set < list->count(); ++set) {
            for (int scheme : {0, 1}) {
                list->setCurrentIndex(set);
                named<TRadioGroup>(w.page<TabVvod>(), "ВыборВарРасч")->setItemIndex(scheme);
                const QString when =
                    list->itemText(set) + QStringLiteral(", scheme ") + QString::number(scheme);
                click(w, "РасчитатьУгВар1");
                click(w, "РасчитатьСкорУскВар1");
                click(w, "Rash_Kritih_chastotu");
                click(w, "РассчитатьАнализ");
                check(when);
            }
        }
        // Large values typed where the layout is narrow.
        named<TbsSkinNumericEdit>(w.page<TabAngles>(), "NE_M2_max")->setValue(3014.39);
        named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_Ls_Вар1")->setValue(1980);
        check(QStringLiteral("typed"));
        named<TbsSkinNumericEdit>(w.page<TabAngles>(), "NE_M2_max")->setValue(30148.89);
        named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_nMax")->setValue(1980);
        check(QStringLiteral("large"));
        // The same values typed by hand, key by key: while typing and after Return, where the text
        // stays as typed.
        for (const auto& [tab, name, keys] :
             {std::tuple{static_cast<QWidget*>(w.page<TabAngles>()), "NE_M2_max", "3014,39"},
              std::tuple{static_cast<QWidget*>(w.page<TabVvod>()), "NE_Ls_Вар1", "1980"}}) {
            auto* f = named<TbsSkinNumericEdit>(tab, name);
            f->setValue(1);
            f->selectAll();
            QTest::keyClicks(f, QString::fromUtf8(keys));
            check(QStringLiteral("typing"));
            QTest::keyClick(f, Qt::Key_Return);
            check(QStringLiteral("typed by hand"));
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("\n"))));
        // A field grown for a long value goes back to its layout's width for a short one.
        TbsSkinNumericEdit* m2 = named<TbsSkinNumericEdit>(w.page<TabAngles>(), "NE_M2_max");
        m2->setValue(1);
        QCOMPARE(m2->width(), 52);
    }

    void aboutTextKeepsOffTheBorder()
    {
        TForm_o_prilojenii about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QPlainTextEdit* memo = about.Memo1;
        QCOMPARE(memo->geometry(), about.rect()); // the memo still fills the window
        const QRect first = memo->cursorRect(QTextCursor(memo->document()));
        QVERIFY2(first.left() >= 10 && first.top() >= 10,
                 qPrintable(QStringLiteral("first character at %1, %2").arg(first.left()).arg(first.top())));
        // Every line is read without scrolling sideways (the bar is there, with nothing to scroll).
        QApplication::processEvents();
        QVERIFY(memo->horizontalScrollBar()->isVisible());
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    // Every column of the velocity grid is as wide as its widest value and its title, and the grid
    // keeps its size; it scrolls sideways only if the columns together need more than its width.
    void gridColumnsShowValuesWhole()
    {
        ShownWindow sw;
        TabVelocity* tab = sw.w->page<TabVelocity>();
        TFormGlavn& w = *sw.w;
        innerTabs(w)->setCurrentWidget(tab);
        named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_Betta1_Вар1")->setValue(25);
        named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_nMax")->setValue(3000);
        named<QPushButton>(tab, "РасчитатьСкорУскВар1")->click();
        QApplication::processEvents();

        TDBGrid* grid = named<TDBGrid>(tab, "DBGrid2");
        QCOMPARE(grid->size(), QSize(375, 243));
        QAbstractItemModel* model = grid->model();
        QVERIFY(model->rowCount() > 0);
        const QFontMetrics cells(grid->font());
        const QFontMetrics titles(grid->horizontalHeader()->font());
        int needed = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            int widest = titles.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                widest =
                    std::max(widest, cells.horizontalAdvance(model->data(model->index(r, c)).toString()));
            // A few pixels of the cell's own margin on top of the text.
            QVERIFY2(grid->columnWidth(c) >= widest + 4,
                     qPrintable(QStringLiteral("column %1 is %2 px, its widest text %3 px")
                                    .arg(c)
                                    .arg(grid->columnWidth(c))
                                    .arg(widest)));
            needed += widest + 12; // more than any cell margin
        }
        // Columns that fit together leave nothing to scroll to.
        if (needed <= grid->viewport()->width())
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    }

    // Each column title keeps the column's name and shows the quantity and its unit as a tooltip.
    void gridTitleHints_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Tab_WE Alfa") << "DBGrid2"
                                     << "Alfa"
                                     << "Угол ведущего вала, град";
        QTest::newRow("Tab_WE Alfa2") << "DBGrid2"
                                      << "Alfa2"
                                      << "Угол ведомого вала, град";
        QTest::newRow("Tab_WE W") << "DBGrid2"
                                  << "W"
                                  << "Угловая скорость ведомого вала, рад/с";
        QTest::newRow("Tab_WE E") << "DBGrid2"
                                  << "E"
                                  << "Угловое ускорение ведомого вала, рад/с²";
        QTest::newRow("Tab_ResUgol n") << "GridInerUskor"
                                       << "n"
                                       << "Частота вращения, мин⁻¹";
        QTest::newRow("Tab_ResUgol Betta") << "GridInerUskor"
                                           << "Betta"
                                           << "Допустимый угол, град";
        QTest::newRow("Tab_Dannye n_eng") << "DBGrid_Данные"
                                          << "n_eng"
                                          << "Максимальная частота вращения вала, мин⁻¹";
        QTest::newRow("Tab_Dannye M1_eng") << "DBGrid_Данные"
                                           << "M1_eng"
                                           << "Крутящий момент на валу, Н·м";
        QTest::newRow("Tab_Dannye Lsвар1") << "DBGrid_Данные"
                                           << "Lsвар1"
                                           << "Длина вала между шарнирами, мм";
        QTest::newRow("Tab_Dannye Betta2") << "DBGrid_Данные"
                                           << "Betta2"
                                           << "Объёмный угол шарнира 2, град";
    }

    void gridTitleHints()
    {
        QFETCH(QString, grid);
        QFETCH(QString, column);
        QFETCH(QString, hint);

        ShownWindow sw;
        TFormGlavn& w = *sw.w;
        // The grid's tab in front, and its panel shown by a run where it has one.
        if (grid == QLatin1String("DBGrid2")) {
            innerTabs(w)->setCurrentWidget(w.page<TabVelocity>());
            named<QPushButton>(w.page<TabVelocity>(), "РасчитатьСкорУскВар1")->click();
        } else if (grid == QLatin1String("GridInerUskor")) {
            innerTabs(w)->setCurrentWidget(w.page<TabAngles>());
            named<QPushButton>(w.page<TabAngles>(), "РасчитатьУгВар1")->click();
        } else {
            innerTabs(w)->setCurrentWidget(w.page<TabDatabase>());
        }
        QApplication::processEvents();
        auto* g = w.findChild<TDBGrid*>(grid);
        QVERIFY(g);

        int c = 0;
        while (c < g->model()->columnCount()
               && g->model()->headerData(c, Qt::Horizontal).toString() != column)
            ++c;
        QVERIFY2(c < g->model()->columnCount(), qPrintable(column)); // the title is the column's name
        QCOMPARE(g->columnHint(c), hint);

        // Resting the pointer on the title shows the hint.
        QHeaderView* header = g->horizontalHeader();
        QVERIFY(header->isVisible());
        g->scrollTo(g->model()->index(0, c));
        QApplication::processEvents();
        const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                        header->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
    }

    // The value marks of the permissible-angle curve stand on their points after a run and after a
    // grid edit moves the curve (which refits the axes); the left axis shows round steps.
    void angleMarksOnPoints()
    {
        ShownWindow sw;
        TabAngles* tab = sw.w->page<TabAngles>();
        innerTabs(sw.w)->setCurrentWidget(tab);
        named<QPushButton>(tab, "РасчитатьУгВар1")->click();
        QVERIFY(named<ValueMarks>(tab, "marksMaxРезУгла")->isVisible());
        checkMarksOnPoints(named<QChartView>(tab, "DBГрафик")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикMaxРезУгла"),
                           named<ValueMarks>(tab, "marksMaxРезУгла"));

        // Curve 2.6 to 20 degrees, lines from 0: padded 0 to 21, step 5 -> 0..25, six ticks.
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisY")->min(), 0.0);
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisY")->max(), 25.0);
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisY")->tickCount(), 6);
        // 500 to 6000 min-1 (lines from 0): padded 0 to 6300, step 1000 -> 0..7000, eight ticks.
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisX")->min(), 0.0);
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisX")->max(), 7000.0);
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisX")->tickCount(), 8);

        // The grid edit raises the first point to 40 degrees: the curve and the axes move.
        QAbstractItemModel* model = named<TDBGrid>(tab, "GridInerUskor")->model();
        int beta = 0;
        while (model->headerData(beta, Qt::Horizontal).toString() != QLatin1String("Betta"))
            ++beta;
        QVERIFY(model->setData(model->index(0, beta), QStringLiteral("40")));
        named<TDBNavigator>(tab, "NavigatorMaxРезУгол")->click(TDBNavigator::nbPost);
        QCOMPARE(named<QLineSeries>(tab, "SeriesГрафикMaxРезУгла")->points().first(), QPointF(500, 40));
        // Padded 0 to 42, step 10 -> 0..50, six ticks.
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisY")->max(), 50.0);
        QCOMPARE(named<QValueAxis>(named<QChartView>(tab, "DBГрафик")->chart(), "axisY")->tickCount(), 6);
        checkMarksOnPoints(named<QChartView>(tab, "DBГрафик")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикMaxРезУгла"),
                           named<ValueMarks>(tab, "marksMaxРезУгла"));
    }

    // The velocity charts' marks, once switched on, stand on their points after each run, also when
    // the second run changes the scales.
    void velocityMarksOnPoints()
    {
        ShownWindow sw;
        TabVelocity* tab = sw.w->page<TabVelocity>();
        innerTabs(sw.w)->setCurrentWidget(tab);
        TabVvod* in = sw.w->page<TabVvod>();
        named<TbsSkinNumericEdit>(in, "NE_Al_до")->setValue(180);
        named<TbsSkinNumericEdit>(in, "NE_ШагУгла")->setValue(15);
        named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(10);
        named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(3000);
        named<QPushButton>(tab, "РасчитатьСкорУскВар1")->click();
        named<QCheckBox>(tab, "ВклВыклТочки")->click();
        checkMarksOnPoints(named<QChartView>(tab, "DBChart1")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикE"), named<ValueMarks>(tab, "marksE"));
        checkMarksOnPoints(named<QChartView>(tab, "DBChart2")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикW"), named<ValueMarks>(tab, "marksW"));

        named<TbsSkinNumericEdit>(in, "NE_Betta1_Вар1")->setValue(25);
        named<TbsSkinNumericEdit>(in, "NE_nMax")->setValue(1500);
        named<QPushButton>(tab, "РасчитатьСкорУскВар1")->click();
        checkMarksOnPoints(named<QChartView>(tab, "DBChart1")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикE"), named<ValueMarks>(tab, "marksE"));
        checkMarksOnPoints(named<QChartView>(tab, "DBChart3")->chart(),
                           named<QLineSeries>(tab, "SeriesГрафикAlfa2"),
                           named<ValueMarks>(tab, "marksAlfa2"));
    }

    void axisScale_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("reference"); // the size such values have (0: their own)

        const double inf = std::numeric_limits<double>::infinity();
        // 2.6..20 -> 1.73..20.87; steps 1, 2, 2.5 need 20, 11, 9 intervals; 5 needs 5.
        QTest::newRow("angle curve ending at 20") << 2.6 << 20.0 << 0.0 << 25.0 << 6 << 0 << 0.0;
        // 500..6000 -> 225..6275; 100..500 need more than 7; 1000 needs 7 (0..7000).
        QTest::newRow("speeds") << 500.0 << 6000.0 << 0.0 << 7000.0 << 8 << 0 << 0.0;
        // 305..324 -> 304.05..324.95; step 5 -> 300..325.
        QTest::newRow("driven speed, off zero") << 305.0 << 324.0 << 300.0 << 325.0 << 6 << 0 << 0.0;
        // -3000..3000 -> -3300..3300; step 1000 needs 8, 2000 needs 4.
        QTest::newRow("acceleration about zero") << -3000.0 << 3000.0 << -4000.0 << 4000.0 << 5 << 0 << 0.0;
        // 0..0.3 -> 0..0.315; step 0.05 needs 7.
        QTest::newRow("small values") << 0.0 << 0.3 << 0.0 << 0.35 << 8 << 2 << 0.0;
        // 0..180 -> 0..189; step 25 needs 8, 50 needs 4.
        QTest::newRow("driving angle") << 0.0 << 180.0 << 0.0 << 200.0 << 5 << 0 << 0.0;
        // 10..11 -> 9.95..11.05; step 0.1 needs 12, 0.2 needs 7 (9.8..11.2).
        QTest::newRow("narrow band") << 10.0 << 11.0 << 9.8 << 11.2 << 8 << 1 << 0.0;
        // One value 5: padded by 5 % of itself, 4.75..5.25; step 0.1 -> 4.7..5.3.
        QTest::newRow("one value") << 5.0 << 5.0 << 4.7 << 5.3 << 7 << 1 << 0.0;
        // Only zeros: 0..1, step 0.2.
        QTest::newRow("zeros") << 0.0 << 0.0 << 0.0 << 1.0 << 6 << 1 << 0.0;
        QTest::newRow("no finite point") << inf << -inf << 0.0 << 1.0 << 6 << 1 << 0.0;
        // A uniform shaft's speed, its last bits apart: one value, 314.16 padded by 5 %, step 5.
        QTest::newRow("constant with rounding noise")
            << 314.15926535897926 << 314.15926535897938 << 295.0 << 330.0 << 8 << 0 << 0.0;
        // An acceleration of rounding noise about zero at ω1² = 1e5 (rad/s)²: zero in the middle.
        QTest::newRow("noise about zero") << -3e-13 << 2e-13 << -1.0 << 1.0 << 5 << 1 << 1e5;
    }

    void axisScale()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, ticks);
        QFETCH(int, decimals);
        QFETCH(double, reference);
        const AxisScale s = niceScale(lo, hi, reference);
        QCOMPARE_NEAR(s.min, min, 1e-9);
        QCOMPARE_NEAR(s.max, max, 1e-9);
        QCOMPARE(s.ticks, ticks);
        QCOMPARE(s.decimals, decimals);
        QVERIFY(s.ticks >= 4 && s.ticks <= 8);
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
