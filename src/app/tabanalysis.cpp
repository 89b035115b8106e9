/*
 * Lets the user enter a driveline of several joints and shows its last calculation as a table, a
 * sketch and two charts. The constructor builds the widgets once; arrangeGrid then shows those
 * that suit the joint count and the kind of entry. Edits leave as signals, entry() hands over the
 * line in the fields, and showRun() brings the result back. Two flags steer the fields' change
 * handlers: m_quiet silences them, while m_filling lets inputEdited through without counting the
 * change as the user's. m_typed decides whether takeSources replaces the line or merely offers the
 * new one.
 */
#include "tabanalysis.h"

#include "calculationsession.h"
#include "reportlines.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <numbers>

#include "chartbinding.h"
#include "drivelinesketch.h"
#include "localefmt.h"
#include "numericedit.h"
#include "pagekit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// The grid of the line: a row a shaft or a joint, the side and top views' angles, the yokes' phase.
constexpr int kGridTop = 96;
// Row r stands at y = 96 + 28r, so row 2 is at 152; with fields 24 high, 4 pixels stay free
// between rows.
constexpr int kGridStep = 28;
constexpr int kFieldHeight = 24;
// The columns leave 8 pixels between fields: 198 + 84 + 8 = 290 and 290 + 84 + 8 = 382. A change
// of kFieldWidth has to move these positions too.
constexpr int kColumnX[3] = {198, 290, 382}; // side view, top view, phase
constexpr int kFieldWidth = 84;

QString angleText(double deg)
{
    return fmtPattern("00.00", deg);
}

// Fills the planar column where no separate estimate exists, as for the joints' working angles.
QString dash()
{
    return QStringLiteral("—");
}

// "a / b / c" of count texts.
template <class F> QString joined(int count, F text)
{
    // `text` gets indices from 0. A single part comes out without a bar, so the one phase of a
    // two-joint line reads as a plain number; a count of 0 gives an empty string.
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(text(i));
    return parts.join(QStringLiteral(" / "));
}

// numbers(3) gives "1 / 2 / 3", the joints' numbers as the table's captions count them.
QString numbers(int count, int first = 1)
{
    return joined(count, [first](int i) { return QString::number(first + i); });
}

// A chart over the input shaft's angle, as the duty pages' charts are made, with its legend on top.
QChartView* makeChart(QWidget* parent, const QString& name, const QRect& place, const QString& title,
                      const QString& leftTitle)
{
    // A free function has no tr(), so the class's translation context is named by hand.
    QChartView* view = makeValueChart(
        parent, name, place, title,
        QCoreApplication::translate("TabAnalysis", "Угол поворота входного вала, град"), leftTitle);
    view->chart()->legend()->setAlignment(Qt::AlignTop);
    return view;
}

QLineSeries* addSeries(QChartView* view, const QString& name)
{
    // The series joins the chart before the axes are attached: attachAxis has no effect on a
    // series outside a chart. The chart owns the series from addSeries on, so nothing here deletes
    // it.
    auto* series = new QLineSeries;
    series->setObjectName(name);
    view->chart()->addSeries(series);
    for (auto* axis : view->chart()->axes())
        series->attachAxis(axis);
    return series;
}

void setSeriesLook(QLineSeries* series, const QString& legend, const QColor& color, int width)
{
    // The legend shows a series by its name, so the caption goes there; the object name given in
    // addSeries is separate and stays the same from run to run.
    series->setName(legend);
    QPen pen(color);
    pen.setWidth(width);
    series->setPen(pen);
}

void setCell(QTableWidget* table, int row, int column, const QString& text)
{
    // Relies on buildTable having put an item into each cell: QTableWidget::item returns null for
    // a cell without one.
    table->item(row, column)->setText(text);
}

void setVerdict(QTableWidget* table, int row, bool ok)
{
    QTableWidgetItem* item = table->item(row, TabAnalysis::ColVerdict);
    item->setText(ok ? QStringLiteral("OK") : QStringLiteral("NO"));
    item->setForeground(ok ? kGreen : kRed);
    // Starting from the table's font keeps the verdict at the size of the other cells and changes
    // the weight alone.
    QFont bold = table->font();
    bold.setBold(true);
    item->setFont(bold);
}

} // namespace

TabAnalysis::TabAnalysis(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("АнализПередачи"));
    // The order matters: arrangeGrid at the end works on the fields, buttons and entry box made by
    // buildInputs, and buildTable already needs the starting m_joints for the table's shape.
    buildInputs();
    buildTable();
    buildCharts();
    ЭскизПередачи = new DrivelineSketch(this);
    ЭскизПередачи->setObjectName(QStringLiteral("ЭскизПередачи"));
    ЭскизПередачи->setGeometry(658, 4, 578, 212);
    ЭскизПередачи->setToolTip(
        tr("Передача последнего расчёта в истинных углах; валы передачи — одной длины, выход "
           "КП и вход моста — короткие"));
    arrangeGrid(m_joints, m_byShafts);
}

void TabAnalysis::buildInputs()
{
    ИсходныеДанные = new QGroupBox(tr("Исходные данные"), this);
    ИсходныеДанные->setObjectName(QStringLiteral("ИсходныеДанные"));
    ИсходныеДанные->setFont(pixelFont(16));
    ИсходныеДанные->setGeometry(6, 4, 646, 290);
    QWidget* box = ИсходныеДанные;
    const QFont captionFont = pixelFont(14);
    const QFont smallFont = pixelFont(12, false);

    makeLabel(box, QStringLiteral("Подпись_ВводУглов"), tr("Углы вводятся"), 10, 30, captionFont)
        ->resize(120, 20);
    ВводУглов = new QComboBox(box);
    ВводУглов->setObjectName(QStringLiteral("ВводУглов"));
    ВводУглов->setFont(pixelFont(14, false));
    // The items are added before the signal is connected below, so the box's first index, set by
    // this call, raises no request.
    ВводУглов->addItems({tr("по шарнирам"), tr("по валам")});
    ВводУглов->setGeometry(130, 27, 150, 26);
    ВводУглов->setToolTip(tr("Составляющие углов шарниров или углы валов; при переключении "
                             "передача пересчитывается в другой вид точно"));
    ДобавитьШарнир = makeButton(box, QStringLiteral("ДобавитьШарнир"), tr("Добавить шарнир"), 296, 26, 164,
                                28, pixelFont(14));
    ДобавитьШарнир->setToolTip(tr("Ещё один шарнир у моста: прежний выходной вал становится "
                                  "промежуточным на промежуточной опоре (до четырёх шарниров)"));
    УдалитьШарнир = makeButton(box, QStringLiteral("УдалитьШарнир"), tr("Удалить шарнир"), 466, 26, 164, 28,
                               pixelFont(14));
    УдалитьШарнир->setToolTip(tr("Убрать последний шарнир (не меньше двух)"));
    connect(ДобавитьШарнир, &QPushButton::clicked, this, [this] { addJoint(); });
    connect(УдалитьШарнир, &QPushButton::clicked, this, [this] { removeJoint(); });
    // The tab does not convert the line itself: it asks for the other kind of entry and leaves
    // m_byShafts as it was. The answer comes through showConverted, or through cancelEntryChange,
    // which turns the box back. The comparison keeps an index that already agrees with m_byShafts
    // from raising a request.
    connect(ВводУглов, &QComboBox::currentIndexChanged, this, [this](int index) {
        if ((index == 1) != m_byShafts)
            emit entryChangeRequested(index == 1);
    });

    const QString heads[3] = {tr("Вид сбоку,\nград"), tr("Вид сверху,\nград"), tr("Фаза вилок,\nград")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QLabel(heads[c], box);
        head->setObjectName(QStringLiteral("Заголовок%1").arg(c + 1));
        head->setFont(pixelFont(13));
        head->setAlignment(Qt::AlignCenter);
        // Headings are 4 pixels wider than the fields on both sides: the first spans 194 to 286,
        // where the second begins, so they touch without overlapping.
        head->setGeometry(kColumnX[c] - 4, 60, kFieldWidth + 8, 34);
        if (c < 2)
            m_columnHeads[c] = head;
        else
            head->setToolTip(tr("Фаза между вилками промежуточного вала: 0 — вилки на его концах "
                                "лежат в одной плоскости, «+» — вилка следующего шарнира "
                                "повёрнута вперёд по вращению"));
    }

    const QString sideTip = tr("Наклон вала на виде сбоку: «+» — вал поднимается по направлению "
                               "передачи мощности (дальний от КП конец выше)");
    const QString topTip = tr("Угол вала на виде сверху: «+» — дальний от КП конец левее");
    // Row r describes shaft r and also joint r, the one between shafts r - 1 and r. Fields are
    // made here for the longest line at once; later changes of the joint count just show or hide
    // them, so the connections are made a single time.
    for (int r = 0; r < kMaxRows; ++r) {
        const int y = kGridTop + r * kGridStep;
        m_rowNames[r] =
            makeLabel(box, QStringLiteral("ИмяСтроки%1").arg(r), QString(), 10, y + 3, captionFont);
        m_rowNames[r]->resize(186, 20);
        for (int c = 0; c < 2; ++c) {
            // A reference to the member's pointer: the assignment below fills m_shaftFields
            // itself. The same holds for the joint and phase fields.
            TbsSkinNumericEdit*& shaft = m_shaftFields[r][c];
            shaft = makeNumeric(box, QStringLiteral("NE_Вал%1%2").arg(r).arg(c == 0 ? 'v' : 'h'), kColumnX[c],
                                y, kFieldWidth, kFieldHeight, 2);
            shaft->setToolTip(c == 0 ? sideTip : topTip);
            connect(shaft, &TbsSkinNumericEdit::changed, this, [this] { fieldEdited(true); });
            // Row 0 is the gearbox's output shaft, with no joint before it, so m_jointFields[0]
            // gets no fields and loops over the joint fields start at row 1.
            if (r == 0)
                continue;
            // The joint's field takes the very place of the shaft's field in this row. Both exist
            // all the time, and arrangeGrid must keep one of the two hidden.
            TbsSkinNumericEdit*& joint = m_jointFields[r][c];
            joint = makeNumeric(box, QStringLiteral("NE_B%1%2").arg(r).arg(c == 0 ? 'v' : 'h'), kColumnX[c],
                                y, kFieldWidth, kFieldHeight, 2);
            // Even joints get a second sentence on the sign: for joint 2 it says that "+" brings
            // the shaft back towards the direction of shaft 0, for joint 4 towards shaft 2.
            joint->setToolTip((c == 0 ? tr("Bv: угол вала %1 к валу %2 на виде сбоку, в системе вала %2")
                                      : tr("Bh: угол вала %1 к валу %2 на виде сверху, в системе вала %2"))
                                  .arg(r)
                                  .arg(r - 1)
                              + (r % 2 == 0
                                     ? tr("; «+» возвращает вал к направлению вала %1 (схема Z)").arg(r - 2)
                                     : QString()));
            connect(joint, &TbsSkinNumericEdit::changed, this, [this] { fieldEdited(true); });
        }
        // Intermediate shaft r lies between joints r and r + 1, so the last row that can have a
        // phase is the one before the longest line's output shaft. Its field has index r - 1.
        if (r >= 1 && r <= kDrivelineMaxJoints - 1) {
            TbsSkinNumericEdit*& phase = m_phaseFields[r - 1];
            // The first phase field carries no number in its object name; the second is
            // "NE_Фаза2". Code that finds the fields by name has to allow for that.
            phase = makeNumeric(box, r == 1 ? QStringLiteral("NE_Фаза") : QStringLiteral("NE_Фаза%1").arg(r),
                                kColumnX[2], y, kFieldWidth, kFieldHeight, 2);
            phase->setToolTip(tr("Фаза вилок промежуточного вала %1: 0 — вилки на его концах в "
                                 "одной плоскости")
                                  .arg(r));
            // A typed phase makes the line the user's, so a later angles run will not overwrite
            // it. The false keeps the caption about the source of the angles as it is, since the
            // angles themselves did not change.
            connect(phase, &TbsSkinNumericEdit::changed, this, [this] {
                lineTyped();
                fieldEdited(false);
            });
        }
    }
    for (auto& row : m_shaftFields)
        for (TbsSkinNumericEdit* f : row)
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r < kMaxRows; ++r)
        for (TbsSkinNumericEdit* f : m_jointFields[r])
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TbsSkinNumericEdit* f : m_phaseFields)
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Second names for fields of the grid, not further widgets: takeSchemeOneJoints fills the
    // two-joint line through them.
    NE_B1v = m_jointFields[1][0];
    NE_B1h = m_jointFields[1][1];
    NE_B2v = m_jointFields[2][0];
    NE_B2h = m_jointFields[2][1];
    NE_Фаза = m_phaseFields[0];

    m_signs = new QLabel(box);
    m_signs->setObjectName(QStringLiteral("ЗнакиУглов"));
    m_signs->setFont(smallFont);
    m_signs->setWordWrap(true);
    m_signs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_signs->setGeometry(10, kGridTop + kMaxRows * kGridStep + 2, 460, 32);

    // The speed and the limits, each caption above its field.
    struct Side {
        // The address of the member to fill, so that one loop can make the three fields and leave
        // each in its own member.
        TbsSkinNumericEdit** field;
        const char* name;
        const char* caption;
        int decimals;
        const char* hint;
    };
    // QT_TR_NOOP marks the texts for the translation tools while the array keeps them raw; the
    // tr() calls in the loop do the translating.
    const Side sides[] = {
        {&NE_n, "NE_n", QT_TR_NOOP("Частота вращения n, об/мин"), 0,
         QT_TR_NOOP("Частота вращения входного вала (выхода КП); берётся из поля nMax вкладки ввода")},
        {&NE_ПределКрут, "NE_ПределКрут", QT_TR_NOOP("Предел крутильного возбуждения, рад/с²"), 0,
         QT_TR_NOOP("Допустимое угловое ускорение выходного вала; хранится в настройках")},
        {&NE_ПределИнерц, "NE_ПределИнерц", QT_TR_NOOP("Предел инерционного возбуждения, рад/с²"), 0,
         QT_TR_NOOP(
             "Допустимое угловое ускорение промежуточного вала у каждой его опоры; хранится в настройках")},
    };
    // A caption 34 high, its field 36 below the caption's top, and 68 to the next pair: captions
    // at 62, 130 and 198, fields at 98, 166 and 234.
    int y = 62;
    for (const Side& s : sides) {
        const QString name = QString::fromUtf8(s.name);
        auto* caption = new QLabel(tr(s.caption), box);
        caption->setObjectName(QStringLiteral("Подпись_") + name);
        caption->setFont(pixelFont(13));
        caption->setWordWrap(true);
        caption->setGeometry(486, y, 150, 34);
        *s.field = makeNumeric(box, name, 486, y + 36, 96, kFieldHeight, s.decimals);
        (*s.field)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*s.field)->setToolTip(tr(s.hint));
        y += 68;
    }
    // Connected after the loop because NE_n and the two limits get their fields there. Speed and
    // limits say nothing about the angles' origin, so they leave m_typed and the caption alone.
    connect(NE_n, &TbsSkinNumericEdit::changed, this, [this] { fieldEdited(false); });
    for (TbsSkinNumericEdit* f : {NE_ПределКрут, NE_ПределИнерц})
        connect(f, &TbsSkinNumericEdit::changed, this, [this] {
            // A changed limit is reported twice: as an edit of the inputs, and by limitsEdited for
            // the limits alone. Both stay silent under m_quiet, so values set by showLimits do not
            // come back as the user's.
            fieldEdited(false);
            if (!m_quiet)
                emit limitsEdited();
        });

    ИсточникУглов = makeLabel(box, QStringLiteral("ИсточникУглов"), tr("Углы введены вручную"), 10, 264,
                              pixelFont(13, false));
    ВзятьУглыРасчёта = makeButton(box, QStringLiteral("ВзятьУглыРасчёта"), tr("Взять углы расчёта"), 466, 259,
                                  164, 26, pixelFont(13));
    ВзятьУглыРасчёта->setToolTip(tr("Заменить введённую передачу двухшарнирной передачей последнего "
                                    "расчёта углов (схема 1); фазы — 0"));
    // Hidden until takeSources has stored a line in m_offer; the click handler therefore has an
    // offer to take.
    ВзятьУглыРасчёта->hide();
    connect(ВзятьУглыРасчёта, &QPushButton::clicked, this, [this] { takeSchemeOneJoints(m_offer); });

    const QFont buttonFont = pixelFont(16);
    РассчитатьАнализ =
        makeButton(this, QStringLiteral("РассчитатьАнализ"), tr("Рассчитать"), 6, 300, 200, 36, buttonFont);
    РассчитатьАнализ->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    РассчитатьАнализ->setIconSize(QSize(24, 24));
    ОптимальнаяФаза = makeButton(this, QStringLiteral("ОптимальнаяФаза"), tr("Оптимальные фазы"), 212, 300,
                                 206, 36, buttonFont);
    ОптимальнаяФаза->setToolTip(tr("Повернуть вилки всех промежуточных валов на фазы с наименьшей "
                                   "неравномерностью и пересчитать"));
    connect(РассчитатьАнализ, &QPushButton::clicked, this, [this] { emit calculateRequested(); });
    connect(ОптимальнаяФаза, &QPushButton::clicked, this, [this] { emit optimalPhasesRequested(); });

    РезультатыУстарели =
        new QLabel(tr("Исходные данные изменены после расчёта: нажмите «Рассчитать»."), this);
    РезультатыУстарели->setObjectName(QStringLiteral("РезультатыУстарели"));
    РезультатыУстарели->setFont(pixelFont(13));
    РезультатыУстарели->setWordWrap(true);
    РезультатыУстарели->setGeometry(426, 298, 226, 40);
    QPalette stale = РезультатыУстарели->palette();
    stale.setColor(QPalette::WindowText, Qt::red);
    РезультатыУстарели->setPalette(stale);
    // Shown by markStale and hidden by showRun; isStale reads the label's state, so there is no
    // separate flag to keep in step.
    РезультатыУстарели->hide();
}

void TabAnalysis::buildTable()
{
    ТаблицаАнализа = new QTableWidget(RowCount, ColumnCount, this);
    ТаблицаАнализа->setObjectName(QStringLiteral("ТаблицаАнализа"));
    ТаблицаАнализа->setAccessibleName(tr("анализ передачи"));
    ТаблицаАнализа->setGeometry(6, 342, 646, 386);
    ТаблицаАнализа->setFont(pixelFont(12, false));
    ТаблицаАнализа->horizontalHeader()->setFont(pixelFont(12));
    ТаблицаАнализа->horizontalHeader()->setFixedHeight(22);
    ТаблицаАнализа->setHorizontalHeaderLabels(
        {tr("Показатель"), tr("Точно"), tr("Плоская оценка"), tr("Предел"), tr("Вывод")});
    ТаблицаАнализа->verticalHeader()->hide();
    ТаблицаАнализа->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ТаблицаАнализа->setSelectionMode(QAbstractItemView::NoSelection);
    ТаблицаАнализа->setFocusPolicy(Qt::NoFocus);
    // With both scroll bars off, the visible rows have to fit: 386 less the header's 22 leaves
    // room for 18 rows of 20 pixels.
    ТаблицаАнализа->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ТаблицаАнализа->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ТаблицаАнализа->setToolTip(tr(
        "«Точно» — пространственная кинематика всех крестовых шарниров при заданных фазах, без упрощений.\n"
        "«Плоская оценка» — формулы малых углов: βE = √|β1² − β2² + β3² − β4²| при вилках, повёрнутых по "
        "плоскостям изгиба, крутильное ≈ ω²·βэфф², инерционное ≈ ω²·β² шарнира у опоры.\n"
        "Крутильное возбуждение — наибольшее угловое ускорение выходного вала; инерционное — наибольшее "
        "ускорение промежуточного вала от шарнира у каждого его конца.\n"
        "Неравномерность — (ωmax − ωmin)/ω1 выходного вала.\n"
        "Три последние строки: «Точно» — оптимальные фазы (наименьшая неравномерность) и величины при них,\n"
        "«Плоская оценка» — вилки, повёрнутые по плоскостям изгиба, и βE², βE при них (не оптимум)."));
    // Items are made for the whole grid, including rows that a short line hides, before
    // showTableShape writes the names: it and setCell use the items without a null check.
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(c == ColName ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
            ТаблицаАнализа->setItem(r, c, item);
        }
        ТаблицаАнализа->setRowHeight(r, 20);
    }
    // Lists of every joint's figure take the exact and the planar column together.
    ТаблицаАнализа->setSpan(RowPlanes, ColExact, 1, 2);
    ТаблицаАнализа->setSpan(RowShares, ColExact, 1, 2);
    ТаблицаАнализа->setColumnWidth(ColName, 300);
    ТаблицаАнализа->setColumnWidth(ColExact, 110);
    ТаблицаАнализа->setColumnWidth(ColPlanar, 110);
    ТаблицаАнализа->setColumnWidth(ColLimit, 54);
    // The fixed widths add up to 574; the verdict column stretches over what remains of the 646.
    ТаблицаАнализа->horizontalHeader()->setStretchLastSection(true);
    // Needs the items made above. It names the rows and hides those of joints and shafts the
    // starting line lacks, so the table has its shape before the first run.
    showTableShape(m_joints);
}

void TabAnalysis::buildCharts()
{
    ГрафикСкоростей = makeChart(this, QStringLiteral("ГрафикСкоростей"), QRect(658, 222, 578, 258),
                                tr("Угловые скорости валов за оборот"), tr("Угловая скорость, рад/с"));
    // Series s belongs to shaft s, but its object name counts from 1: the input shaft 0 is
    // "SeriesW1". Colours and legends wait for showRun, because which series is the output shaft
    // depends on the run's joint count.
    for (int s = 0; s < kDrivelineMaxShafts; ++s)
        m_speedSeries[s] = addSeries(ГрафикСкоростей, QStringLiteral("SeriesW%1").arg(s + 1));
    SeriesW1 = m_speedSeries[0];
    // Shaft 2 is the output of a two-joint line; in a longer line this same series shows an
    // intermediate shaft.
    SeriesW3 = m_speedSeries[2];
    // Overrides the top position that makeChart gave the legend.
    ГрафикСкоростей->chart()->legend()->setAlignment(Qt::AlignBottom);
    ГрафикСкоростей->setAccessibleName(tr("анализ передачи — скорости валов"));

    ГрафикУскорения =
        makeChart(this, QStringLiteral("ГрафикУскорения"), QRect(658, 486, 578, 242),
                  tr("Угловое ускорение выходного вала (крутильное возбуждение)"), tr("Ускорение, рад/с²"));
    // Holds the output shaft's acceleration whatever the joint count: showRun picks the last
    // shaft's values for it. Its look can therefore be set once, here.
    SeriesE3 = addSeries(ГрафикУскорения, QStringLiteral("SeriesE3"));
    setSeriesLook(SeriesE3, tr("выходной вал"), QColor(Qt::red), 3);
    ГрафикУскорения->chart()->legend()->hide();
    ГрафикУскорения->setAccessibleName(tr("анализ передачи — ускорение выходного вала"));
}

void TabAnalysis::arrangeGrid(int joints, bool byShafts)
{
    // Both members are set before the entry box is touched below, so the box's handler and entry()
    // find the state that the grid shows. Values in the fields are left alone; what gets hidden
    // keeps its number.
    m_joints = joints;
    m_byShafts = byShafts;
    for (int r = 0; r < kMaxRows; ++r) {
        // A line of n joints has n + 1 shafts, so rows 0 to n are shown: three rows for two
        // joints.
        const bool shown = r <= joints;
        for (int c = 0; c < 2; ++c) {
            // Row 0 shows the input shaft's angles in both kinds of entry, since joint angles
            // alone do not say how the line lies in space.
            m_shaftFields[r][c]->setVisible(shown && (r == 0 || byShafts));
            if (r > 0)
                m_jointFields[r][c]->setVisible(shown && !byShafts);
        }
        m_rowNames[r]->setVisible(shown);
        QString name;
        if (r == 0)
            name = tr("Вал 0 (выход КП)");
        else if (!byShafts)
            name = tr("Шарнир %1 (вал %2 → %1)").arg(r).arg(r - 1);
        else if (r < joints)
            name = tr("Вал %1 (промежуточный)").arg(r);
        else
            name = tr("Вал %1 (вход моста)").arg(r);
        m_rowNames[r]->setText(name);
    }
    // There is one phase fewer than joints: with two joints just index 0 passes, with four the
    // indices 0 to 2.
    for (int k = 0; k < int(m_phaseFields.size()); ++k)
        m_phaseFields[k]->setVisible(k + 1 < joints);
    m_signs->setText(byShafts ? tr("Наклон «+»: вал поднимается по направлению передачи мощности "
                                   "(от КП к мосту). В плане «+»: дальний конец вала левее.")
                              : tr("Bv, Bh — углы вала за шарниром в системе вала перед ним; у "
                                   "шарниров 2 и 4 «+» возвращает вал назад (схема Z)."));
    ДобавитьШарнир->setEnabled(joints < kDrivelineMaxJoints);
    УдалитьШарнир->setEnabled(joints > kDrivelineMinJoints);
    // Here the box follows the grid, so its signal is blocked: moving it must not look like the
    // user asking for another kind of entry.
    const QSignalBlocker quiet(ВводУглов);
    ВводУглов->setCurrentIndex(byShafts ? 1 : 0);
}

void TabAnalysis::fieldEdited(bool angle)
{
    // `angle` tells whether the change touches the line's angles. Such an edit makes the line the
    // user's and updates the caption, unless a run's line is being filled in; inputEdited goes out
    // in either case. Under m_quiet nothing happens at all.
    if (m_quiet)
        return;
    if (angle && !m_filling) {
        lineTyped();
        showTypedCaption();
    }
    emit inputEdited();
}

void TabAnalysis::lineTyped()
{
    // The flags are tested here as well because the phase fields call this directly, ahead of
    // fieldEdited and its own tests.
    if (!m_quiet && !m_filling)
        m_typed = true;
}

void TabAnalysis::showTypedCaption()
{
    // Without a waiting offer the plain caption is enough. With one, the caption also gives the
    // new run's resulting angles, Bres2 first, as that is the end where the line's joint 1 lies.
    if (!m_offered) {
        setCaption(ИсточникУглов, tr("Углы введены вручную"));
        return;
    }
    // Kept short: the caption shares its row with the button that takes the run's line.
    ИсточникУглов->setText(tr("Углы введены вручную; новый расчёт: Bres2= %1, Bres1= %2")
                               .arg(angleText(m_offer.Bres2), angleText(m_offer.Bres1)));
    // The label may reach to 6 pixels before the button: from x = 10 to the button at 466 that
    // makes a width of 450.
    ИсточникУглов->resize(ВзятьУглыРасчёта->x() - ИсточникУглов->x() - 6, ИсточникУглов->height());
}

void TabAnalysis::addJoint()
{
    if (m_joints >= kDrivelineMaxJoints)
        return;
    const int added = m_joints + 1;
    {
        // A straight joint at the axle's end: the new output shaft continues the old one.
        const QScopedValueRollback quiet(m_quiet, true);
        // Both kinds of entry are prepared: by shafts the new shaft repeats the old output's
        // angles, by joints the new joint has zero angles. The line goes straight on whichever
        // kind is in use.
        for (int c = 0; c < 2; ++c) {
            m_shaftFields[added][c]->setValue(m_shaftFields[m_joints][c]->Value());
            m_jointFields[added][c]->setValue(0);
        }
        // Going from two joints to three, the former output shaft 2 becomes intermediate and gets
        // the phase of index 1. That field was hidden and may hold a number from an earlier,
        // longer line, hence the reset.
        m_phaseFields[m_joints - 1]->setValue(0);
    }
    arrangeGrid(added, m_byShafts);
    fieldEdited(true);
}

void TabAnalysis::removeJoint()
{
    if (m_joints <= kDrivelineMinJoints)
        return;
    // The fields' values are not cleared: shaft m_joints - 1 simply becomes the output and its
    // phase is hidden. Should the joint be added again, addJoint overwrites what the hidden row
    // still holds.
    arrangeGrid(m_joints - 1, m_byShafts);
    fieldEdited(true);
}

DrivelineEntry TabAnalysis::entry() const
{
    // Reads just the rows in use, so numbers left in hidden fields stay out. Two joints give
    // either three shafts or two joint pairs, and one phase in both cases.
    DrivelineEntry e;
    e.byShafts = m_byShafts;
    auto shaft = [this](int r) {
        return DrivelineShaftAngles{m_shaftFields[r][0]->Value(), m_shaftFields[r][1]->Value()};
    };
    // Filled for both kinds of entry; by shafts it equals shafts[0].
    e.inputShaft = shaft(0);
    if (m_byShafts) {
        for (int r = 0; r <= m_joints; ++r)
            e.shafts.push_back(shaft(r));
    } else {
        for (int r = 1; r <= m_joints; ++r)
            e.joints.push_back({m_jointFields[r][0]->Value(), m_jointFields[r][1]->Value()});
    }
    for (int k = 0; k + 1 < m_joints; ++k)
        e.phaseDeg.push_back(m_phaseFields[k]->Value());
    e.nPerMin = NE_n->Value();
    return e;
}

DrivelineLimits TabAnalysis::limits() const
{
    // The order, torsional first and inertia second, has to match the members of DrivelineLimits.
    return {NE_ПределКрут->Value(), NE_ПределИнерц->Value()};
}

void TabAnalysis::takeSchemeOneJoints(const AnglesCalcState& a)
{
    {
        // m_filling rather than m_quiet: the inputs do change and must be reported, but these
        // changes are not the user's typing and must leave m_typed and the caption alone.
        const QScopedValueRollback filling(m_filling, true);
        // The run's line has two joints given by their components, so a longer line or an entry by
        // shafts is dropped. The input shaft's own angles in row 0 stay as they are.
        arrangeGrid(2, false);
        // Power flows from the gearbox (end G) to the axle (end A): the line's joint 1 is at G.
        NE_B1v->setValue(a.B2v);
        NE_B1h->setValue(a.B2h);
        NE_B2v->setValue(a.B1v);
        NE_B2h->setValue(a.B1h);
        // The hidden phases are zeroed as well as the one in use.
        for (TbsSkinNumericEdit* phase : m_phaseFields)
            phase->setValue(0);
        setCaption(ИсточникУглов, tr("Из расчёта углов: шарнир 1 — конец G, Bres2= %1; шарнир 2 — конец A, "
                                     "Bres1= %2 град")
                                      .arg(angleText(a.Bres2), angleText(a.Bres1)));
    }
    // From here on the line counts as the run's again: the next run with other angles replaces it
    // without asking, until the user types.
    m_typed = false;
    m_offered = false;
    ВзятьУглыРасчёта->hide();
    // Outside the m_filling block, so that inputEdited goes out even where the fields already held
    // the run's numbers.
    fieldEdited(false);
}

void TabAnalysis::takeSpeed(double nPerMin)
{
    // Set without a guard: a change that the field reports counts as an edit of the inputs, yet
    // does not make the line the user's.
    NE_n->setValue(nPerMin);
}

void TabAnalysis::showPhases(const std::vector<double>& phaseDeg)
{
    // Stops at the shorter of the two lists: surplus phases are ignored, and fields beyond the
    // list keep their values. No guard is set, so a change that a field reports is handled like a
    // typed phase.
    for (std::size_t k = 0; k < phaseDeg.size() && k < m_phaseFields.size(); ++k)
        m_phaseFields[k]->setValue(phaseDeg[k]);
}

void TabAnalysis::showConverted(const DrivelineEntry& e)
{
    m_typed = true; // the entry is the user's choice: an angles run no longer replaces the line
    const QScopedValueRollback quiet(m_quiet, true);
    // A line given by n shafts has n - 1 joints, so three shafts make two. An empty shaft list
    // comes out as -1 and is refused by the range test below, before a field is touched.
    const int joints = int(e.byShafts ? e.shafts.size() - 1 : e.joints.size());
    if (joints < kDrivelineMinJoints || joints > kDrivelineMaxJoints)
        return;
    // By shafts, row 0 comes from shafts[0] and inputShaft is not read; by joints, row r takes
    // joints[r - 1]. The entry's phases and speed are not read in either case, so those fields
    // keep what they hold.
    if (e.byShafts) {
        for (int r = 0; r <= joints; ++r) {
            m_shaftFields[r][0]->setValue(e.shafts[r].slopeDeg);
            m_shaftFields[r][1]->setValue(e.shafts[r].planDeg);
        }
    } else {
        m_shaftFields[0][0]->setValue(e.inputShaft.slopeDeg);
        m_shaftFields[0][1]->setValue(e.inputShaft.planDeg);
        for (int r = 1; r <= joints; ++r) {
            m_jointFields[r][0]->setValue(e.joints[r - 1].BvDeg);
            m_jointFields[r][1]->setValue(e.joints[r - 1].BhDeg);
        }
    }
    // Comes after the fields are filled, still under m_quiet: the new kind of entry appears with
    // its numbers in place, and no inputEdited is sent for the conversion.
    arrangeGrid(joints, e.byShafts);
}

void TabAnalysis::cancelEntryChange()
{
    // m_byShafts did not change with the request, so it still tells which position the box has to
    // return to; the blocked signal keeps this from raising a new request.
    const QSignalBlocker quiet(ВводУглов);
    ВводУглов->setCurrentIndex(m_byShafts ? 1 : 0);
}

void TabAnalysis::showLimits(const DrivelineLimits& limits)
{
    // Limits put in by the program must not be sent back through limitsEdited as though the user
    // had changed them.
    const QScopedValueRollback quiet(m_quiet, true);
    NE_ПределКрут->setValue(limits.torsional);
    NE_ПределИнерц->setValue(limits.inertia);
}

void TabAnalysis::markStale()
{
    РезультатыУстарели->show();
}

void TabAnalysis::showTableShape(int joints)
{
    QTableWidget* t = ТаблицаАнализа;
    // Three joints show the working angles 1 to 3 and the inertia rows of shafts 1 and 2. The
    // count comes from the caller: after a run it is the run's own, so a joint added in the grid
    // leaves the table of the last run as it was.
    const int shafts = joints - 1;
    auto name = [t](int row, const QString& text) { t->item(row, ColName)->setText(text); };
    for (int k = 1; k <= kDrivelineMaxJoints; ++k) {
        name(betaRow(k), tr("Рабочий угол шарнира %1 β%1, град").arg(k));
        t->setRowHidden(betaRow(k), k > joints);
    }
    name(RowPlanes, joints == 2 ? tr("Плоскости изгиба 1 / 2 от вертикали, град")
                                : tr("Плоскости изгиба от вертикали, град"));
    name(RowShares, tr("ω²β² шарниров %1, рад/с²").arg(numbers(joints)));
    name(RowEquivalent, tr("Эквивалентный угол, град"));
    name(RowFluctuation, tr("Неравномерность (ωmax − ωmin)/ω1"));
    name(RowTorsional, tr("Крутильное возбуждение, рад/с²"));
    for (int k = 1; k < kDrivelineMaxJoints; ++k) {
        // With a single intermediate shaft its number would say nothing, so the caption leaves it
        // out.
        name(inertiaRow(k, true), shafts == 1 ? tr("Инерционное, ведущий конец, рад/с²")
                                              : tr("Инерционное, вал %1, ведущий конец, рад/с²").arg(k));
        name(inertiaRow(k, false), shafts == 1 ? tr("Инерционное, ведомый конец, рад/с²")
                                               : tr("Инерционное, вал %1, ведомый конец, рад/с²").arg(k));
        t->setRowHidden(inertiaRow(k, true), k > shafts);
        t->setRowHidden(inertiaRow(k, false), k > shafts);
    }
    // The exact column holds the optimum; the planar one the yokes phased to the bending planes, which the
    // planar formula takes: no optimum (two joints phased so are at it, three or more may stay far from
    // uniform). The phase caption names the exact column's phases first, the planar one's after the bar.
    if (shafts == 1) {
        name(RowOptimalPhase, tr("Фаза: оптимальная | по плоскостям изгиба, град"));
        name(RowOptimalFluctuation, tr("Неравномерность при этой фазе"));
        name(RowOptimalEquivalent, tr("Эквивалентный угол при этой фазе, град"));
    } else {
        name(RowOptimalPhase, tr("Фазы: оптимальные | по плоскостям изгиба, град"));
        name(RowOptimalFluctuation, tr("Неравномерность при этих фазах"));
        name(RowOptimalEquivalent, tr("Эквивалентный угол при этих фазах, град"));
    }
}

void TabAnalysis::showRun(const DrivelineRun& run)
{
    // Joints and shafts are counted from the result, not from the grid, which may have been edited
    // since. Table rows count from 1 while the result's vectors count from 0, hence the k - 1
    // below.
    const DrivelineNResult& r = run.result;
    const int joints = int(r.joints.size());
    const int shafts = joints - 1;
    QTableWidget* t = ТаблицаАнализа;
    showTableShape(joints);
    for (int k = 1; k <= joints; ++k) {
        setCell(t, betaRow(k), ColExact, angleText(r.joints[k - 1].betaDeg));
        setCell(t, betaRow(k), ColPlanar, dash());
    }
    // This cell and the next span the exact and planar columns, so one list of figures goes into
    // ColExact and the planar cell is not written.
    setCell(t, RowPlanes, ColExact, joined(joints, [&](int k) { return fmtFixed(r.joints[k].planeDeg, 1); }));
    setCell(t, RowShares, ColExact,
            joined(joints, [&](int k) { return fmtFixed(r.joints[k].planarExcitation, 1); }));
    setCell(t, RowEquivalent, ColExact, angleText(r.equivalentAngleDeg));
    setCell(t, RowEquivalent, ColPlanar, angleText(r.planarBetaEffDeg));
    setCell(t, RowFluctuation, ColExact, fmtFixed(r.fluctuation, 5));
    setCell(t, RowFluctuation, ColPlanar, fmtFixed(r.planarFluctuation, 5));
    // The rows with a limit share one form: exact value, planar estimate, limit and verdict. The
    // verdict is taken from the run, not worked out again from the rounded texts.
    auto excitation = [&](int row, double exact, double planar, double limit, bool ok) {
        setCell(t, row, ColExact, fmtFixed(exact, 1));
        setCell(t, row, ColPlanar, fmtFixed(planar, 1));
        setCell(t, row, ColLimit, fmtFixed(limit, 0));
        setVerdict(t, row, ok);
    };
    excitation(RowTorsional, r.torsional, r.planarTorsional, run.limits.torsional, run.verdicts.torsionalOk);
    // Each intermediate shaft fills two rows, its driving and its driven end, both against the
    // same inertia limit but with a verdict of their own.
    for (int k = 1; k <= shafts; ++k) {
        const DrivelineIntermediateFigures& m = r.intermediates[k - 1];
        const DrivelineEndVerdicts& v = run.verdicts.intermediates[k - 1];
        excitation(inertiaRow(k, true), m.inertiaDriving, m.planarInertiaDriving, run.limits.inertia,
                   v.drivingOk);
        excitation(inertiaRow(k, false), m.inertiaDriven, m.planarInertiaDriven, run.limits.inertia,
                   v.drivenOk);
    }
    // Several phases in one cell with a decimal fewer, so that three fit.
    const int phaseDecimals = shafts == 1 ? 2 : 1;
    setCell(t, RowOptimalPhase, ColExact, joined(shafts, [&](int k) {
                return fmtFixed(r.intermediates[k].optimalPhaseDeg, phaseDecimals);
            }));
    setCell(t, RowOptimalPhase, ColPlanar, joined(shafts, [&](int k) {
                return fmtFixed(r.intermediates[k].planarPhaseDeg, phaseDecimals);
            }));
    setCell(t, RowOptimalFluctuation, ColExact, fmtFixed(r.optimalFluctuation, 5));
    setCell(t, RowOptimalFluctuation, ColPlanar, fmtFixed(r.planarOptimalFluctuation, 5));
    setCell(t, RowOptimalEquivalent, ColExact, angleText(r.optimalEquivalentAngleDeg));
    // The angle with the yokes set to the bending planes, a different figure from the
    // planarBetaEffDeg shown in the row for the given phases.
    setCell(t, RowOptimalEquivalent, ColPlanar, angleText(r.planarBetaEDeg));

    std::vector<double> betas;
    for (const DrivelineJointFigures& j : r.joints)
        betas.push_back(j.betaDeg);
    ЭскизПередачи->showLine(r.axes, betas);

    // Speeds of every shaft, the output's acceleration.
    const QColor colours[] = {QColor(Qt::darkGray), QColor(Qt::blue), QColor(0x00, 0x99, 0x33),
                              QColor(0x99, 0x33, 0xCC)};
    // Goes through the series of the longest line, not just the run's shafts: those beyond the
    // output get an empty list and are hidden, so no curve of an earlier, longer run is left
    // behind.
    for (int s = 0; s < kDrivelineMaxShafts; ++s) {
        QLineSeries* series = m_speedSeries[s];
        QList<QPointF> points;
        if (s <= joints)
            for (const DrivelineNSample& sample : r.samples)
                points.append({sample.inputDeg, sample.w[s]});
        // Replacing the whole list updates the chart once, where appending point by point would do
        // so for each sample.
        series->replace(points);
        // Input and output have looks of their own, so `colours` is indexed with s just for the
        // shafts between them: with four joints s runs from 1 to 3, the table's last index.
        if (s == 0)
            setSeriesLook(series, tr("входной вал"), colours[0], 2);
        else if (s == joints)
            setSeriesLook(series, tr("выходной вал"), QColor(Qt::red), 3);
        else
            setSeriesLook(series, tr("вал %1").arg(s), colours[s], 2);
        series->setVisible(s <= joints);
    }
    QList<QPointF> acceleration;
    // e[joints] is the last shaft of this run, index 2 for two joints.
    for (const DrivelineNSample& sample : r.samples)
        acceleration.append({sample.inputDeg, sample.e[joints]});
    SeriesE3->replace(acceleration);
    // Speeds are of the size of ω1, accelerations of ω1²: what varies less than 1e-9 of that is the
    // arithmetic's rounding, drawn as a constant.
    const std::pair<QChartView*, double> charts[] = {{ГрафикСкоростей, r.w1}, {ГрафикУскорения, r.w1 * r.w1}};
    for (const auto& [view, reference] : charts) {
        // Called after the series have their new points, with the reference of the chart's own
        // quantity.
        fitAxes(view->chart(), reference);
        // One turn exactly, in steps of 60°.
        for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal)) {
            if (auto* turn = qobject_cast<QValueAxis*>(axis)) {
                turn->setRange(0, 360);
                // Seven ticks over 360° make six intervals of 60°. The range is set after fitAxes
                // so that this one stands for the horizontal axis.
                turn->setTickCount(7);
                turn->setLabelFormat(QStringLiteral("%.0f"));
            }
        }
    }
    // Clears the mark for whatever run is shown, without comparing it to the fields.
    РезультатыУстарели->hide();
}

void TabAnalysis::takeSources(const AnglesCalcState& a, double nPerMin)
{
    // The angles last received are kept and compared exactly, so a repeated call with the same
    // four components neither refills the grid nor renews an offer. The resulting angles take no
    // part in the comparison.
    const double angles[4] = {a.B1v, a.B1h, a.B2v, a.B2h};
    if (!std::equal(std::begin(angles), std::end(angles), std::begin(m_taken))) {
        std::copy(std::begin(angles), std::end(angles), std::begin(m_taken));
        if (!m_typed) {
            takeSchemeOneJoints(a);
        } else {
            // The user's line stays; the run's line waits for one click.
            m_offer = a;
            m_offered = true;
            ВзятьУглыРасчёта->show();
            showTypedCaption();
        }
    }
    // The speed is followed apart from the angles: a number typed into the field stays until the
    // source's speed itself changes, and then it is replaced even if the line is the user's.
    if (nPerMin != m_takenN) {
        m_takenN = nPerMin;
        takeSpeed(nPerMin);
    }
}

bool TabAnalysis::isStale() const
{
    // isHidden tells whether the label was hidden on purpose. isVisible would also be false while
    // another tab covers this one, and stale results would pass for current.
    return !РезультатыУстарели->isHidden();
}

QString TabAnalysis::title() const
{
    // Looked up in the context "TFormGlavn"; tr() would search under this class's name and miss a
    // translation kept there.
    return QCoreApplication::translate("TFormGlavn", "Анализ карданной передачи");
}

QAbstractButton* TabAnalysis::calculateButton() const
{
    return РассчитатьАнализ;
}

QList<QAbstractItemView*> TabAnalysis::tables() const
{
    return {ТаблицаАнализа};
}

QList<QChartView*> TabAnalysis::charts() const
{
    return {ГрафикСкоростей, ГрафикУскорения};
}

bool TabAnalysis::hasRun() const
{
    // Asks the session rather than the table, so the answer does not depend on what the widgets
    // show.
    return host().session().driveline.done;
}

std::optional<ReportOffer> TabAnalysis::reportOffer() const
{
    return ReportOffer{QStringLiteral("ОтчётАнализ"),
                       QCoreApplication::translate("TabReport", "Добавить анализ карданной передачи")};
}

QStringList TabAnalysis::reportLines() const
{
    // The lines are made from the run stored in the session, not from the cells, so they follow
    // neither later edits of the fields nor the table's rounding.
    return AnalysisReportLines(host().session().driveline);
}
