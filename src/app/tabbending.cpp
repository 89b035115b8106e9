/*
 * Builds the fields for a line of one to three tubes, has CalcBendingCritical work out its
 * critical speeds and writes the outcome as a table, verdict sentences and curves. Data runs from
 * the fields through input() into calculate(), which stores the input, the result and the
 * single-tube comparison together as members. showResult() and reportLines() work from those
 * stored members and not from the fields, so the page and the report quote the same run even after
 * a later edit. Edits and finished runs are both reported to m_run.
 */
#include "tabbending.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>

#include "localefmt.h"
#include "messageservice.h"
#include "numericedit.h"
#include "pagekit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// Column order of ТаблицаКритических. The heading list in the constructor has to keep the same
// order, since showResult() writes its cells by these numbers.
enum Column { ColMode, ColSpeed, ColHz, ColShare, ColHalf };

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// The grid of the pieces and bearings inside the input box.
constexpr int kNameX = 8;
constexpr int kNameWidth = 112;
// Field c starts at 124 + 80·c, so the seventh starts at 604 and ends at 676, inside the box's
// width of 700.
constexpr int kFirstFieldX = 124;
constexpr int kFieldStep = 80;
constexpr int kFieldWidth = 72;
// Piece rows start at 58, 86 and 114 and end by 138; the bearing captions take 142 to 174, the
// bearing rows 178 to 230, and the row with the piece count begins at 240. A changed top or step
// has to keep these bands apart.
constexpr int kPieceTop = 58;
constexpr int kBearingTop = 178;
constexpr int kRowStep = 28;

// Zero and positive values get a plus here, while a negative one brings its own minus: 2.5 gives
// "+" and the number, -2.5 just the number.
QString signedPercent(double value)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + fmtFixed(value, 2);
}

// The style sheet set here replaces the widget's former one, so a call after another run swaps the
// colour instead of adding a second rule.
void setTextColor(QWidget* w, const QColor& color)
{
    w->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

} // namespace

TabBending::TabBending(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ИзгибныеЧастоты"));

    auto* box = new QGroupBox(tr("Вал по частям (от КП к мосту)"), this);
    box->setObjectName(QStringLiteral("ВалПоЧастям"));
    box->setFont(pixelFont(16));
    box->setGeometry(6, 4, 700, 326);

    // Starts 4 px left of the field and is 80 wide against the field's 72, so both share one
    // centre line. The label is returned because the callers add a tooltip and, for bearings, keep
    // it for hiding.
    auto head = [&](const QString& name, const QString& text, int column, int y) {
        QLabel* l =
            makePageLabel(box, name, text, QRect(kFirstFieldX + kFieldStep * column - 4, y, kFieldStep, 32));
        l->setFont(pixelFont(12, true));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // This array and the hints, starting values, decimals and names below are indexed by
    // PieceField; input() reads the fields by the same enumerators, so a new or moved field must
    // change in all of them.
    const QString pieceHeads[PieceFields] = {tr("L\nмм"),      tr("D\nмм"),    tr("стенка\nмм"),
                                             tr("E\nГПа"),     tr("ρ\nкг/м³"), tr("m спереди\nкг"),
                                             tr("m сзади\nкг")};
    const QString pieceHints[PieceFields] = {
        tr("Длина части между центрами её шарниров"),
        tr("Наружный диаметр трубы"),
        tr("Толщина стенки трубы"),
        tr("Модуль упругости материала (сталь — 210 ГПа)"),
        tr("Плотность материала (сталь — 7850 кг/м³)"),
        tr("Масса шарнира (вилок, крестовины, фланца) на конце части со стороны КП"),
        tr("Масса шарнира на конце части со стороны моста"),
    };
    for (int c = 0; c < PieceFields; ++c)
        head(QStringLiteral("ЗаголовокЧасти%1").arg(c + 1), pieceHeads[c], c, 22)->setToolTip(pieceHints[c]);
    const double starts[PieceFields] = {1500, 90, 3, 210, 7850, 0, 0};
    const int decimals[PieceFields] = {1, 1, 2, 1, 0, 2, 2};
    const char* fieldNames[PieceFields] = {"NE_Длина",     "NE_Диаметр",      "NE_Стенка",    "NE_Модуль",
                                           "NE_Плотность", "NE_МассаСпереди", "NE_МассаСзади"};
    // All three rows are created whatever the count; showPieces() later decides which of them are
    // seen.
    for (int p = 0; p < kMaxPieces; ++p) {
        const int y = kPieceTop + kRowStep * p;
        m_pieceNames[p] = makePageLabel(box, QStringLiteral("Часть%1").arg(p + 1), tr("Часть %1").arg(p + 1),
                                        QRect(kNameX, y, kNameWidth, 24), true);
        for (int c = 0; c < PieceFields; ++c) {
            TbsSkinNumericEdit* f =
                makeNumeric(box, QString::fromUtf8(fieldNames[c]) + QString::number(p + 1),
                            kFirstFieldX + kFieldStep * c, y, kFieldWidth, 24, decimals[c]);
            f->setAlignment(Qt::AlignCenter);
            // The value is set before the connection below is made, so filling in the starting
            // figures does not reach inputEdited().
            f->setValue(starts[c]);
            f->setToolTip(pieceHints[c]);
            connect(f, &TbsSkinNumericEdit::changed, this, &TabBending::inputEdited);
            m_pieces[p][c] = f;
        }
    }

    const QString bearingHeads[BearingFields] = {tr("жёсткость\nН/мм"), tr("масса\nкг"), tr("вылет\nмм")};
    const QString bearingHints[BearingFields] = {
        tr("Радиальная жёсткость промежуточной опоры"),
        tr("Масса опоры, движущаяся с валом (подшипник, обойма, доля резины)"),
        tr("Расстояние от опоры до центра шарнира за ней (0 — опора у шарнира)"),
    };
    // The bearing captions reuse the first three columns of the piece grid, and are collected in
    // m_bearingHeads so that showPieces() can hide them for an undivided line.
    for (int c = 0; c < BearingFields; ++c) {
        QLabel* l = head(QStringLiteral("ЗаголовокОпоры%1").arg(c + 1), bearingHeads[c], c, 142);
        l->setToolTip(bearingHints[c]);
        m_bearingHeads.append(l);
    }
    const double bearingStarts[BearingFields] = {600, 2, 0};
    const char* bearingNames[BearingFields] = {"NE_Жёсткость", "NE_МассаОпоры", "NE_Вылет"};
    // Bearing b stands between pieces b and b + 1, hence one row fewer than there are pieces: two
    // for three pieces.
    for (int b = 0; b < kMaxPieces - 1; ++b) {
        const int y = kBearingTop + kRowStep * b;
        m_bearingNames[b] = makePageLabel(box, QStringLiteral("Опора%1").arg(b + 1),
                                          tr("Опора %1").arg(b + 1), QRect(kNameX, y, kNameWidth, 24), true);
        m_bearingNames[b]->setToolTip(tr("Промежуточная опора за частью %1").arg(b + 1));
        for (int c = 0; c < BearingFields; ++c) {
            TbsSkinNumericEdit* f =
                makeNumeric(box, QString::fromUtf8(bearingNames[c]) + QString::number(b + 1),
                            kFirstFieldX + kFieldStep * c, y, kFieldWidth, 24, 1);
            f->setAlignment(Qt::AlignCenter);
            f->setValue(bearingStarts[c]);
            f->setToolTip(bearingHints[c]);
            connect(f, &TbsSkinNumericEdit::changed, this, &TabBending::inputEdited);
            m_bearings[b][c] = f;
        }
    }
    // Fills the space right of the three bearing columns: it starts at 124 + 240 - 4 = 360 and is
    // 336 wide, ending at 696 in the box of 700.
    makePageLabel(box, QStringLiteral("ПояснениеОпор"),
                  tr("Концы у КП и у моста — шарнирные опоры; части соединены шарниром, который не "
                     "передаёт изгибающий момент."),
                  QRect(kFirstFieldX + kFieldStep * 3 - 4, 142, 700 - (kFirstFieldX + kFieldStep * 3), 88),
                  false, true);

    makePageLabel(box, QStringLiteral("ПодписьЧислоЧастей"), tr("Частей"), QRect(kNameX, 240, 60, 24), true);
    ЧислоЧастей = new QComboBox(box);
    ЧислоЧастей->setObjectName(QStringLiteral("ЧислоЧастей"));
    ЧислоЧастей->setFont(pixelFont(14, false));
    // The entries must run upwards from 1 without gaps, because the count is taken as index + 1
    // here and in input() and not read from the text.
    ЧислоЧастей->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ЧислоЧастей->setGeometry(kNameX + 62, 240, 50, 24);
    ЧислоЧастей->setToolTip(tr("Число частей вала; между частями — промежуточные опоры"));
    NE_nРабочая = makeUnitField(box, QStringLiteral("NE_nРабочая"), tr("n раб. ="), tr("мин⁻¹"),
                                QRect(124, 240, 256, 24), 110, 76, 0, 3000)
                      .field;
    NE_nРабочая->setToolTip(tr("Наибольшая рабочая частота вращения вала"));
    NE_ДоляКритической = makeUnitField(box, QStringLiteral("NE_ДоляКритической"), tr("не более"),
                                       tr("× n кр1"), QRect(384, 240, 300, 24), 96, 60, 2, 0.75)
                             .field;
    NE_ДоляКритической->setToolTip(tr("Рабочая частота может быть не больше этой доли первой критической"));
    for (TbsSkinNumericEdit* f : {NE_nРабочая, NE_ДоляКритической})
        connect(f, &TbsSkinNumericEdit::changed, this, &TabBending::inputEdited);
    УчётСдвига = new QCheckBox(tr("сдвиг (балка Тимошенко)"), box);
    УчётСдвига->setObjectName(QStringLiteral("УчётСдвига"));
    УчётИнерцииПоворота = new QCheckBox(tr("инерция поворота сечений"), box);
    УчётИнерцииПоворота->setObjectName(QStringLiteral("УчётИнерцииПоворота"));
    int checkY = 272;
    for (QCheckBox* c : {УчётСдвига, УчётИнерцииПоворота}) {
        c->setFont(pixelFont(13, false));
        // Ticked before the toggled signal is connected, for the same reason as the numeric
        // fields.
        c->setChecked(true);
        c->setGeometry(kNameX, checkY, 300, 22);
        checkY += 24;
        connect(c, &QCheckBox::toggled, this, &TabBending::inputEdited);
    }
    РассчитатьИзгиб = makeButton(box, QStringLiteral("РассчитатьИзгиб"), tr("Рассчитать"), 536, 276, 150, 40,
                                 pixelFont(16));
    РассчитатьИзгиб->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    РассчитатьИзгиб->setIconSize(QSize(24, 24));
    connect(РассчитатьИзгиб, &QPushButton::clicked, this, &TabBending::calculate);
    // Connected after addItems(), which itself moves the index from -1 to 0, so building the list
    // does not count as an edit. The rows are switched first, then the change is reported.
    connect(ЧислоЧастей, &QComboBox::currentIndexChanged, this, [this](int index) {
        showPieces(index + 1);
        inputEdited();
    });
    // Sets the first view by hand, as no signal arrives for the initial index 0; the argument must
    // match that index plus one.
    showPieces(1);

    ТаблицаКритических = makeFiguresTable(
        this, QStringLiteral("ТаблицаКритических"), QRect(712, 10, 524, 88),
        {tr("Форма"), tr("n кр, мин⁻¹"), tr("f, Гц"), tr("n раб / n кр, %"), tr("у ½ n кр ±10 %")}, 3);
    ТаблицаКритических->setColumnWidth(ColMode, 60);
    ТаблицаКритических->setColumnWidth(ColSpeed, 110);
    ТаблицаКритических->setColumnWidth(ColHz, 80);
    ТаблицаКритических->setColumnWidth(ColShare, 130);
    // The mode numbers are written once; showResult() fills just the other four columns.
    for (int m = 0; m < 3; ++m)
        setCellText(ТаблицаКритических, m, ColMode, QString::number(m + 1));
    ДопустимаяЧастота = makePageLabel(this, QStringLiteral("ДопустимаяЧастота"), QString(),
                                      QRect(712, 104, 524, 40), true, true);
    ПоловинаКритической = makePageLabel(this, QStringLiteral("ПоловинаКритической"), QString(),
                                        QRect(712, 146, 524, 54), false, true);
    СравнениеСТрубой = makePageLabel(this, QStringLiteral("СравнениеСТрубой"), QString(),
                                     QRect(712, 202, 524, 88), false, true);
    РезультатыУстарели = makeStaleMark(this, QRect(712, 292, 524, 38));
    // From here on m_run holds the label; this class does not show or hide it itself.
    m_run.setMark(РезультатыУстарели);

    ГрафикФорм = makeValueChart(this, QStringLiteral("ГрафикФорм"), QRect(6, 336, 1230, 390),
                                tr("Формы изгибных колебаний на первых трёх критических частотах"),
                                tr("Расстояние от шарнира КП, мм"), tr("Прогиб (наибольший = 1)"));
    const QColor colours[] = {QColor(Qt::blue), QColor(0x00, 0x99, 0x33), QColor(0x99, 0x33, 0xCC)};
    // The three series live as long as the chart and are kept in m_modeSeries, so that each run
    // exchanges their points and leaves names and colours alone.
    for (int m = 0; m < 3; ++m)
        m_modeSeries[m] = addChartLine(ГрафикФорм, QStringLiteral("SeriesФорма%1").arg(m + 1),
                                       tr("форма %1").arg(m + 1), colours[m], m == 0 ? 3 : 2);
    ГрафикФорм->setAccessibleName(ГрафикФорм->chart()->title());
}

// Shows the first `pieces` piece rows and one bearing row fewer: for 2, pieces 1 and 2, bearing 1
// and the bearing captions. Rows are hidden, not cleared, so their figures are back when the count
// goes up again.
void TabBending::showPieces(int pieces)
{
    for (int p = 0; p < kMaxPieces; ++p) {
        m_pieceNames[p]->setVisible(p < pieces);
        for (TbsSkinNumericEdit* f : m_pieces[p])
            f->setVisible(p < pieces);
    }
    for (int b = 0; b < kMaxPieces - 1; ++b) {
        m_bearingNames[b]->setVisible(b < pieces - 1);
        for (TbsSkinNumericEdit* f : m_bearings[b])
            f->setVisible(b < pieces - 1);
    }
    for (QWidget* h : m_bearingHeads)
        h->setVisible(pieces > 1);
}

QString TabBending::title() const
{
    return tr("Изгибные частоты");
}

QAbstractButton* TabBending::calculateButton() const
{
    return РассчитатьИзгиб;
}

QList<QAbstractItemView*> TabBending::tables() const
{
    return {ТаблицаКритических};
}

QList<QChartView*> TabBending::charts() const
{
    return {ГрафикФорм};
}

// The offer is made whether or not a run exists; before the first one reportLines() answers with a
// sentence saying so.
std::optional<ReportOffer> TabBending::reportOffer() const
{
    return ReportOffer{QStringLiteral("ОтчётИзгибныеЧастоты"), tr("Добавить изгибные критические частоты")};
}

// Collects the visible rows alone: figures left in a hidden row do not enter the calculation.
// Values go over in the units of the captions, without conversion.
BendingCriticalInput TabBending::input() const
{
    BendingCriticalInput in;
    const int pieces = ЧислоЧастей->currentIndex() + 1;
    for (int p = 0; p < pieces; ++p) {
        const auto& f = m_pieces[p];
        BendingTube t;
        t.lengthMm = f[Length]->Value();
        t.outerDiameterMm = f[Diameter]->Value();
        t.wallMm = f[Wall]->Value();
        t.modulusGPa = f[Modulus]->Value();
        t.densityKgPerM3 = f[Density]->Value();
        t.frontJointMassKg = f[FrontMass]->Value();
        t.rearJointMassKg = f[RearMass]->Value();
        in.pieces.push_back(t);
    }
    // Written as b + 1 < pieces, so one piece gives no bearing and three give two.
    for (int b = 0; b + 1 < pieces; ++b) {
        const auto& f = m_bearings[b];
        // Filled by position: stiffness, mass, overhang must stay in the order in which the
        // bearing structure declares them.
        in.bearings.push_back({f[Stiffness]->Value(), f[BearingMass]->Value(), f[Overhang]->Value()});
    }
    in.operatingSpeedPerMin = NE_nРабочая->Value();
    in.limitFactor = NE_ДоляКритической->Value();
    in.shear = УчётСдвига->isChecked();
    in.rotaryInertia = УчётИнерцииПоворота->isChecked();
    return in;
}

// Works on local copies until the result is known to be good. A failed run therefore shows its
// error and leaves the stored input, result and comparison, and what the page displays from them,
// as they were.
void TabBending::calculate()
{
    const BendingCriticalInput in = input();
    BendingCriticalResult r = CalcBendingCritical(in);
    if (!r.ok) {
        host().messages().show(
            tr("Критические частоты не рассчитаны: %1").arg(QString::fromStdString(r.error)),
            MessageService::Type::Error);
        return;
    }
    // The input is stored beside its result because the sentences quote both; reading the fields
    // later could pair new figures with an old result.
    m_input = in;
    m_result = std::move(r);
    // Needs the two members assigned just above, and must itself be done before m_run gets the
    // callback, since showResult() reads all three.
    m_comparison = CompareWithSingleTube(m_input, m_result);
    m_run.ran([this] { showResult(); });
}

// Serves the page and the report alike. The flag in the result picks the sentence, not the printed
// figures, which are rounded to whole numbers: a limit of 2999.6 is written as 3000.
QString TabBending::limitText() const
{
    const QString speed = fmtFixed(m_input.operatingSpeedPerMin, 0);
    const QString factor = fmtFixed(m_input.limitFactor, 2);
    const QString limit = fmtFixed(m_result.limitPerMin, 0);
    return m_result.withinLimit
               ? tr("Рабочая частота %1 мин⁻¹ не больше %2 × n кр1 = %3 мин⁻¹: OK").arg(speed, factor, limit)
               : tr("Рабочая частота %1 мин⁻¹ больше %2 × n кр1 = %3 мин⁻¹: NO").arg(speed, factor, limit);
}

// Lists by number the modes flagged in the result; flags on the first and third give "1, 3". As
// the sentence words it, a critical speed of 6000 has its half at 3000 and the band from 2700 to
// 3300.
QString TabBending::halfText() const
{
    QStringList near;
    for (std::size_t m = 0; m < m_result.modes.size(); ++m)
        if (m_result.modes[m].nearHalfCritical)
            near << QString::number(m + 1);
    if (near.isEmpty())
        return tr("Рабочая частота не ближе 10 % к половине ни одной из трёх критических.");
    return tr("Рабочая частота в пределах ±10 % от половины критической %1: шарниры возбуждают вал дважды "
              "за оборот, на этой частоте он раскачивается.")
        .arg(near.join(QStringLiteral(", ")));
}

// For a line of several pieces gives a sentence that there is no comparison. The page shows it,
// while reportLines() tests `ok` first and leaves it out.
QString TabBending::comparisonText() const
{
    if (!m_comparison.ok)
        return tr("Сравнение с вкладкой «Расчёт критической частоты карданного вала» — только для вала из "
                  "одной части.");
    const BendingSingleTubeComparison& c = m_comparison;
    // The five values form a chain: the single-tube figure, the step due to the material, the
    // speed after it, the step due to the fuller model, and the first critical speed of this page.
    // All go into one arg() call, so their order must follow the placeholders.
    return tr("Одна труба на вкладке критической частоты: %1 мин⁻¹ (сталь её формулы, без сдвига). Материал "
              "этой трубы (E, ρ): %2 % → %3 мин⁻¹; сдвиг, инерция поворота сечений и массы шарниров: %4 % → "
              "%5 мин⁻¹.")
        .arg(fmtFixed(c.singleTubePerMin, 1), signedPercent(c.materialPercent), fmtFixed(c.materialPerMin, 1),
             signedPercent(c.modelPercent), fmtFixed(c.firstPerMin, 1));
}

// Handed to m_run by calculate() and relies on the members being set by then.
void TabBending::showResult()
{
    const BendingCriticalResult& r = m_result;
    QTableWidget* t = ТаблицаКритических;
    // Indexes the modes without a size check, so it needs a result with at least three of them;
    // calculate() lets none through whose `ok` is false.
    for (int m = 0; m < 3; ++m) {
        const BendingCriticalMode& mode = r.modes[std::size_t(m)];
        setCellText(t, m, ColSpeed, fmtFixed(mode.nPerMin, 1));
        setCellText(t, m, ColHz, fmtFixed(mode.hz, 2));
        setCellText(t, m, ColShare, fmtFixed(mode.sharePercent, 1));
        setCellText(t, m, ColHalf, mode.nearHalfCritical ? tr("да") : tr("нет"));
        // The item exists because setCellText() has just written this cell. Black is set
        // explicitly, or the red of an earlier run would remain on a "нет".
        t->item(m, ColHalf)->setForeground(mode.nearHalfCritical ? kRed : QColor(Qt::black));
    }
    ДопустимаяЧастота->setText(limitText());
    setTextColor(ДопустимаяЧастота, r.withinLimit ? kGreen : kRed);
    ПоловинаКритической->setText(halfText());
    СравнениеСТрубой->setText(comparisonText());
    for (int m = 0; m < 3; ++m) {
        QList<QPointF> points;
        const std::vector<double>& d = r.modes[std::size_t(m)].deflection;
        // Stops at the shorter of the two lists, so positions and deflections are paired without
        // reading past either end.
        for (std::size_t i = 0; i < r.xMm.size() && i < d.size(); ++i)
            points.append({r.xMm[i], d[i]});
        // Exchanges the whole curve in one step, so no points of the previous run are left even
        // when the new curve has fewer.
        m_modeSeries[m]->replace(points);
    }
    // Comes after the loop because the axes have to be fitted to all three new curves.
    fitChart(ГрафикФорм);
}

// Common target of the fields, both check boxes and the piece count. It does not recalculate: the
// stored result stays until the next successful calculate().
void TabBending::inputEdited()
{
    m_run.edited();
}

// After a run with three modes this gives six lines: the heading, one for each mode, the limit and
// the half-speed sentence. A one-piece line adds the comparison as a seventh.
QStringList TabBending::reportLines() const
{
    if (!m_run.hasRun())
        return {tr("Изгибные критические частоты не рассчитаны.")};
    QStringList pieces;
    // Taken from the stored input, so the pieces listed are those the speeds below were calculated
    // for, whatever the fields hold now.
    for (const BendingTube& t : m_input.pieces)
        pieces << tr("%1 мм, труба %2 × %3 мм, E %4 ГПа, ρ %5 кг/м³")
                      .arg(fmtFixed(t.lengthMm, 1), fmtFixed(t.outerDiameterMm, 1), fmtFixed(t.wallMm, 2),
                           fmtFixed(t.modulusGPa, 1), fmtFixed(t.densityKgPerM3, 0));
    QStringList lines;
    lines << tr("Изгибные критические частоты вала из частей: %1; рабочая частота %2 мин⁻¹")
                 .arg(pieces.join(QStringLiteral("; ")), fmtFixed(m_input.operatingSpeedPerMin, 0));
    for (std::size_t m = 0; m < m_result.modes.size(); ++m) {
        const BendingCriticalMode& mode = m_result.modes[m];
        lines << tr("n кр%1 = %2 мин⁻¹ (%3 Гц); рабочая частота — %4 % от неё")
                     .arg(QString::number(m + 1), fmtFixed(mode.nPerMin, 1), fmtFixed(mode.hz, 2),
                          fmtFixed(mode.sharePercent, 1));
    }
    lines << limitText() << halfText();
    if (m_comparison.ok)
        lines << comparisonText();
    return lines;
}
