/*
 * Sweeps the driveline of the last analysis through the suspension travel and shows the worst
 * figures, the places where a verdict flips, three charts and two sketches of the end positions.
 * calculate() takes the line and its limits from the session, adds the fields of this page through
 * input(), and keeps the input and the result of a successful run in m_input and m_result. The
 * tables, charts, captions and report lines are made from that pair and not from the fields, so
 * they stay those of one run while the user types. m_run holds whether there is a run and whether
 * it is out of date.
 */
#include "tabtravel.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>

#include "calculationsession.h"
#include "drivelinesketch.h"
#include "localefmt.h"
#include "messageservice.h"
#include "numericedit.h"
#include "pagekit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// The values serve as column indexes, so they must follow the order of the titles given to
// makeFiguresTable() in the constructor. WorstColumns comes last and so equals the number of
// columns before it, six.
enum WorstColumn { ColName, ColWorst, ColTravel, ColLimit, ColVerdict, ColOptimal, WorstColumns };
enum FlipColumn { FlipName, FlipTravel, FlipAbove };

// Compares the joint count, phases, speed, input shaft angles and the two angles of each joint.
// There is no tolerance, which works because the line kept in m_input is a plain copy of the run's
// input: an unchanged line matches exactly, while 3.00 against 3.01 degrees counts as another
// line.
bool sameLine(const DrivelineNInput& a, const DrivelineNInput& b)
{
    // The joint counts must be compared before the loop below, which indexes b by the size of a.
    if (a.joints.size() != b.joints.size() || a.phaseDeg != b.phaseDeg || a.nPerMin != b.nPerMin
        || a.inputShaft.slopeDeg != b.inputShaft.slopeDeg || a.inputShaft.planDeg != b.inputShaft.planDeg)
        return false;
    for (std::size_t k = 0; k < a.joints.size(); ++k)
        if (a.joints[k].BvDeg != b.joints[k].BvDeg || a.joints[k].BhDeg != b.joints[k].BhDeg)
            return false;
    return true;
}

// Finds an entry by figure and index, not by row, so the lists of two sweeps need not have the
// same order. The pointer leads into s.worst and holds only while that vector lives unchanged; it
// is null when the sweep has no such entry, for which showResult() writes a dash.
const TravelWorst* worstOf(const TravelSweep& s, TravelFigure figure, int index)
{
    for (const TravelWorst& w : s.worst)
        if (w.figure == figure && w.index == index)
            return &w;
    return nullptr;
}

// The fluctuation is a ratio without a unit and needs the five decimals: a value of 0.00123 would
// be rounded to zero with the single decimal of the default case, which serves the accelerations
// and the slip in millimetres.
QString figureValue(TravelFigure figure, double value)
{
    switch (figure) {
    case TravelFigure::Fluctuation:
        return fmtFixed(value, 5);
    case TravelFigure::JointAngle:
        return fmtFixed(value, 2);
    default:
        return fmtFixed(value, 1);
    }
}

// The verdict as plain text for the report lines; the tables take theirs from setVerdictCell().
QString okText(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("NO");
}

/// The verdict at a worst position, when the figure has a limit.
std::optional<bool> verdictAt(const TravelPosition& p, const TravelWorst& w)
{
    // The index of a worst entry counts intermediate shafts only for the two inertia figures, so
    // only they use it to reach into the verdicts. Fluctuation and joint angle have no limit here
    // and give nullopt, which the table shows as a dash and the report leaves out. The position
    // must come from the same sweep as the entry.
    switch (w.figure) {
    case TravelFigure::Torsional:
        return p.verdicts.torsionalOk;
    case TravelFigure::InertiaDriving:
        return p.verdicts.intermediates[std::size_t(w.index)].drivingOk;
    case TravelFigure::InertiaDriven:
        return p.verdicts.intermediates[std::size_t(w.index)].drivenOk;
    case TravelFigure::Slip:
        return p.slipOk;
    default:
        return std::nullopt;
    }
}

} // namespace

TabTravel::TabTravel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ХодПодвески"));

    auto* box = new QGroupBox(tr("Исходные данные хода"), this);
    box->setObjectName(QStringLiteral("ИсходныеДанныеХода"));
    box->setFont(pixelFont(16));
    box->setGeometry(6, 4, 624, 240);
    // Lays the fields out on a grid: column 0 starts at x = 8 and the other at 316, rows are 28
    // apart, so column 1, row 4 lies at (316, 140). The starting value is handed over while the
    // field is made, before changed is connected, so it does not arrive in inputEdited() as an
    // edit.
    auto field = [&](const char* name, const QString& caption, const QString& unit, int column, int row,
                     int decimals, double start, const QString& hint) {
        const QRect place(column == 0 ? 8 : 316, 28 + 28 * row, 300, 24);
        UnitField f =
            makeUnitField(box, QString::fromUtf8(name), caption, unit, place, 196, 64, decimals, start);
        f.field->setToolTip(hint);
        connect(f.field, &TbsSkinNumericEdit::changed, this, &TabTravel::inputEdited);
        return f.field;
    };
    const QString mm = tr("мм");
    NE_Сжатие = field("NE_Сжатие", tr("Сжатие (ход вверх)"), mm, 0, 0, 1, 80,
                      tr("Ход шарнира моста вверх от положения при расчётной нагрузке"));
    NE_Отбой = field("NE_Отбой", tr("Отбой (ход вниз)"), mm, 0, 1, 1, 100,
                     tr("Ход шарнира моста вниз от положения при расчётной нагрузке"));
    // Both ends of the travel count as positions, so the intervals are one fewer: the starting
    // values, 100 mm of rebound and 80 mm of bump with 19 positions, give 18 steps of 10 mm.
    NE_Положений =
        field("NE_Положений", tr("Положений по ходу"), QString(), 0, 2, -1, 19,
              tr("Положения равномерно от полного отбоя до полного сжатия, оба включены (2…1001)"));
    NE_ОсьРычагаX = field("NE_ОсьРычагаX", tr("Ось рычага по X"), mm, 0, 3, 1, -550,
                          tr("Ось качания рычага (или эквивалентного звена рессоры) от центра шарнира моста: "
                             "«+» — в сторону моста"));
    NE_ОсьРычагаZ = field("NE_ОсьРычагаZ", tr("Ось рычага по Z"), mm, 0, 4, 1, 60,
                          tr("Ось качания рычага от центра шарнира моста: «+» — вверх"));
    NE_ДлинаВала =
        field("NE_ДлинаВала", tr("Длина последнего вала"), mm, 1, 0, 1, 1400,
              tr("Последний промежуточный вал между центрами его шарниров при расчётной нагрузке"));
    NE_ПоворотШестерни = field("NE_ПоворотШестерни", tr("Поворот шестерни / рычага"), QString(), 1, 1, 2, 1,
                               tr("1 — шестерня моста поворачивается вместе с рычагом, 0 — сохраняет угол, "
                                  "между ними — закрутка рессоры"));
    NE_ШлицСжатие = field("NE_ШлицСжатие", tr("Запас шлицев на укорочение"), mm, 1, 2, 1, 25,
                          tr("Насколько шлицевое соединение может укоротиться от расчётного положения"));
    NE_ШлицУдлинение = field("NE_ШлицУдлинение", tr("Запас шлицев на удлинение"), mm, 1, 3, 1, 25,
                             tr("Насколько шлицевое соединение может удлиниться от расчётного положения"));
    NE_ПоискШестерни = field("NE_ПоискШестерни", tr("Поиск угла шестерни ±"), tr("град"), 1, 4, 1, 10,
                             tr("Оптимальный угол шестерни ищется в этих пределах от угла передачи (0…45°)"));
    makePageLabel(box, QStringLiteral("ПояснениеРычага"),
                  tr("X — по направлению передачи мощности (к мосту), Z — вверх; радиус рычага — расстояние "
                     "от оси до шарнира. Передача при ходе 0 и пределы — последнего расчёта на вкладке "
                     "«Анализ карданной передачи»."),
                  QRect(10, 170, 440, 62), false, true);
    РассчитатьХод =
        makeButton(box, QStringLiteral("РассчитатьХод"), tr("Рассчитать"), 462, 186, 150, 40, pixelFont(16));
    РассчитатьХод->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    РассчитатьХод->setIconSize(QSize(24, 24));
    connect(РассчитатьХод, &QPushButton::clicked, this, &TabTravel::calculate);

    // This text and the empty one below stand until the first successful run, when showResult()
    // replaces both.
    ЛинияХода = makePageLabel(this, QStringLiteral("ЛинияХода"), tr("Передача не рассчитана"),
                              QRect(6, 250, 624, 20), true);
    ОптимумШестерни = makePageLabel(this, QStringLiteral("ОптимумШестерни"), QString(),
                                    QRect(6, 272, 624, 38), false, true);

    // Both tables start without rows, since the number of figures and of flips is known only from
    // a result.
    ТаблицаХода = makeFiguresTable(
        this, QStringLiteral("ТаблицаХода"), QRect(6, 314, 624, 244),
        {tr("Величина"), tr("Худшая"), tr("Ход, мм"), tr("Предел"), tr("Вывод"), tr("Опт. шестерня")}, 0);
    ТаблицаХода->setColumnWidth(ColName, 258);
    ТаблицаХода->setColumnWidth(ColWorst, 70);
    ТаблицаХода->setColumnWidth(ColTravel, 72);
    ТаблицаХода->setColumnWidth(ColLimit, 70);
    ТаблицаХода->setColumnWidth(ColVerdict, 50);
    ТаблицаСменВывода =
        makeFiguresTable(this, QStringLiteral("ТаблицаСменВывода"), QRect(6, 564, 624, 112),
                         {tr("Вывод меняется"), tr("Ход, мм"), tr("Вывод при большем ходе")}, 0);
    ТаблицаСменВывода->setColumnWidth(FlipName, 300);
    ТаблицаСменВывода->setColumnWidth(FlipTravel, 100);
    РезультатыУстарели = makeStaleMark(
        this, QRect(6, 682, 624, 44),
        tr("Исходные данные хода или передача анализа изменены после расчёта: нажмите «Рассчитать»."));
    m_run.setMark(РезультатыУстарели);
    // Edits on this page reach m_run through inputEdited(), but a new analysis on another tab does
    // not, so m_run is given a check to ask for that case.
    m_run.setAlsoStale([this] { return analysisRanAnotherLine(); });

    // The charts one over another on the right, the line sketched at the ends of the travel below them.
    const QString travelAxis = tr("Ход подвески (+ сжатие), мм");
    // The three share their travel axis: only the lowest names it, so the upper two keep room for
    // their curves and their axes' numbers.
    ГрафикУглов = makeValueChart(this, QStringLiteral("ГрафикУглов"), QRect(636, 4, 600, 178),
                                 tr("Рабочие углы шарниров по ходу подвески"), QString(), tr("Угол, град"));
    const QColor colours[] = {QColor(Qt::blue), QColor(0x00, 0x99, 0x33), QColor(0x99, 0x33, 0xCC),
                              QColor(Qt::darkYellow)};
    // The lines are made once, for four joints. showResult() then fills and shows those the
    // driveline has and hides the rest, so the colours, this count and the loop there must change
    // together.
    for (int k = 0; k < 4; ++k)
        m_angleSeries[k] = addChartLine(ГрафикУглов, QStringLiteral("SeriesУгол%1").arg(k + 1),
                                        tr("шарнир %1").arg(k + 1), colours[k], 2);
    ГрафикКрутильного =
        makeValueChart(this, QStringLiteral("ГрафикКрутильного"), QRect(636, 186, 600, 178),
                       tr("Крутильное возбуждение по ходу подвески"), QString(), tr("Ускорение, рад/с²"));
    m_torsional = addChartLine(ГрафикКрутильного, QStringLiteral("SeriesКрутильное"),
                               tr("при угле шестерни передачи"), QColor(Qt::blue), 2);
    m_torsionalOptimal = addChartLine(ГрафикКрутильного, QStringLiteral("SeriesКрутильноеОпт"),
                                      tr("при оптимальном угле"), QColor(0x00, 0x99, 0x33), 2, Qt::DashLine);
    m_torsionalLimit =
        addChartLine(ГрафикКрутильного, QStringLiteral("SeriesПределКрут"), tr("предел"), QColor(Qt::red), 2);
    ГрафикШлица =
        makeValueChart(this, QStringLiteral("ГрафикШлица"), QRect(636, 368, 600, 178),
                       tr("Ход шлицев по ходу подвески (+ удлинение)"), travelAxis, tr("Ход шлицев, мм"));
    m_slip = addChartLine(ГрафикШлица, QStringLiteral("SeriesШлицы"), tr("нужно"), QColor(Qt::blue), 2);
    m_slipExtend = addChartLine(ГрафикШлица, QStringLiteral("SeriesЗапасУдлинения"), tr("запас шлицев"),
                                QColor(Qt::red), 2);
    m_slipCompress = addChartLine(ГрафикШлица, QStringLiteral("SeriesЗапасУкорочения"), tr("запас шлицев"),
                                  QColor(Qt::red), 2);
    // The two ends of the slip's room are one limit: one entry in the legend.
    ГрафикШлица->chart()->legend()->markers(m_slipCompress).first()->setVisible(false);
    // The accessible name matters beyond accessibility: offeredName() in tableexport builds the
    // file name offered for a saved picture from it.
    for (QChartView* chart : {ГрафикУглов, ГрафикКрутильного, ГрафикШлица}) {
        chart->setAccessibleName(chart->chart()->title());
        // Beside the curves rather than below them: the charts are low, their curves want the height.
        chart->chart()->legend()->setAlignment(Qt::AlignRight);
    }

    const char* captionNames[] = {"ПодписьОтбоя", "ПодписьСжатия"};
    const char* sketchNames[] = {"ЭскизОтбоя", "ЭскизСжатия"};
    // End 0 is full rebound and end 1 full bump, the numbering that endCaption() and showResult()
    // share. There is no run yet, so the captions made here hold only the name of the end.
    for (int end = 0; end < 2; ++end) {
        const int x = 636 + end * 302;
        m_endCaptions[end] = makePageLabel(this, QString::fromUtf8(captionNames[end]), endCaption(end),
                                           QRect(x, 550, 298, 20), true);
        m_endSketches[end] = new DrivelineSketch(this);
        m_endSketches[end]->setObjectName(QString::fromUtf8(sketchNames[end]));
        m_endSketches[end]->setGeometry(x, 572, 298, 154);
        m_endSketches[end]->setToolTip(tr("Передача в этом положении моста в истинных углах; валы — одной "
                                          "длины, выход КП и вход моста — короткие"));
    }
}

QString TabTravel::endCaption(int end) const
{
    const QString name = end == 0 ? tr("Полный отбой") : tr("Полное сжатие");
    // Must come before the positions are touched: until a run is stored they are empty, and
    // front() or back() of an empty vector is undefined behaviour.
    if (!m_run.hasRun())
        return name;
    const std::vector<TravelPosition>& ps = m_result.design.positions;
    // Relies on the positions running from full rebound to full bump. Compression counts as
    // positive, so the starting values give −100 mm at the front and 80 mm at the back.
    const double travel = end == 0 ? ps.front().travelMm : ps.back().travelMm;
    return tr("%1: ход %2 мм").arg(name, fmtFixed(travel, 1));
}

QString TabTravel::title() const
{
    return tr("Ход подвески");
}

QAbstractButton* TabTravel::calculateButton() const
{
    return РассчитатьХод;
}

QList<QAbstractItemView*> TabTravel::tables() const
{
    return {ТаблицаХода, ТаблицаСменВывода};
}

QList<QChartView*> TabTravel::charts() const
{
    return {ГрафикУглов, ГрафикКрутильного, ГрафикШлица};
}

std::optional<ReportOffer> TabTravel::reportOffer() const
{
    // The first string becomes the object name of the box in TabReport::addPartBox(), and
    // partWanted() must be asked with exactly the same one. It is a key and therefore not
    // translated, unlike the label.
    return ReportOffer{QStringLiteral("ОтчётХодПодвески"), tr("Добавить ход подвески")};
}

// Joins the given line and limits with what the fields hold at this moment. It stores nothing, so
// m_input changes only when calculate() accepts a run.
SuspensionTravelInput TabTravel::input(const DrivelineNInput& line, const DrivelineLimits& limits) const
{
    SuspensionTravelInput in;
    in.line = line;
    in.limits = limits;
    in.lastShaftLengthMm = NE_ДлинаВала->Value();
    in.pivotDxMm = NE_ОсьРычагаX->Value();
    in.pivotDzMm = NE_ОсьРычагаZ->Value();
    in.bumpMm = NE_Сжатие->Value();
    in.reboundMm = NE_Отбой->Value();
    // The conversion drops a fraction instead of rounding it.
    in.positions = int(NE_Положений->Value());
    in.pinionRatio = NE_ПоворотШестерни->Value();
    in.slipCompressMm = NE_ШлицСжатие->Value();
    in.slipExtendMm = NE_ШлицУдлинение->Value();
    in.pinionSearchDeg = NE_ПоискШестерни->Value();
    return in;
}

// Works on the driveline as it was last analysed, not on what may since have been typed on the
// analysis tab. Both ways of failing show a message and return before a member is changed, so an
// earlier result stays on the page together with the input it belongs to.
void TabTravel::calculate()
{
    const DrivelineRun& run = host().session().driveline;
    if (!run.done) {
        host().messages().show(tr("Ход подвески считается от передачи при расчётной нагрузке: сначала "
                                  "рассчитайте её на вкладке «Анализ карданной передачи»."),
                               MessageService::Type::Error);
        return;
    }
    const SuspensionTravelInput in = input(run.input, run.limits);
    // Kept in a local until r.ok is known; storing it at once would replace a good result with a
    // failed one.
    SuspensionTravelResult r = CalcSuspensionTravel(in);
    if (!r.ok) {
        host().messages().show(tr("Ход подвески не рассчитан: %1").arg(QString::fromStdString(r.error)),
                               MessageService::Type::Error);
        return;
    }
    // Both members must be set before showResult() is handed to m_run, because it reads them and
    // not the locals. They are replaced together, as the texts combine limits from one with
    // figures from the other.
    m_input = in;
    m_result = std::move(r);
    m_run.ran([this] { showResult(); });
}

QString TabTravel::figureName(TravelFigure figure, int index) const
{
    // Two joints have a single intermediate shaft between them, so its number is left out of the
    // name; with three joints there are two shafts, and index 0 is shown as shaft 1. The count
    // comes from m_input, so a name fits the stored run only.
    const bool oneShaft = m_input.line.joints.size() == 2;
    switch (figure) {
    case TravelFigure::Torsional:
        return tr("Крутильное возбуждение, рад/с²");
    case TravelFigure::Fluctuation:
        return tr("Неравномерность (ωmax − ωmin)/ω1");
    case TravelFigure::InertiaDriving:
        return oneShaft ? tr("Инерционное, ведущий конец, рад/с²")
                        : tr("Инерционное, вал %1, ведущий конец, рад/с²").arg(index + 1);
    case TravelFigure::InertiaDriven:
        return oneShaft ? tr("Инерционное, ведомый конец, рад/с²")
                        : tr("Инерционное, вал %1, ведомый конец, рад/с²").arg(index + 1);
    case TravelFigure::JointAngle:
        return tr("Рабочий угол шарнира %1, град").arg(index + 1);
    case TravelFigure::Slip:
        return tr("Ход шлицев (+ удлинение), мм");
    }
    // Reached only by a value that none of the cases names. Without a default case, a compiler
    // that warns about unhandled enumerators can point here when a figure is added.
    return {};
}

// Refills every result widget from m_input and m_result, so nothing of the previous run remains.
// It needs a successful run with at least one position, since the ends of the travel are read with
// front() and back().
void TabTravel::showResult()
{
    const SuspensionTravelResult& r = m_result;
    const int joints = int(m_input.line.joints.size());
    ЛинияХода->setText(tr("Передача последнего анализа: шарниров %1, n = %2 мин⁻¹, пределы %3 / %4 рад/с²")
                           .arg(joints)
                           .arg(fmtFixed(m_input.line.nPerMin, 0), fmtFixed(m_input.limits.torsional, 0),
                                fmtFixed(m_input.limits.inertia, 0)));
    ОптимумШестерни->setText(
        tr("Угол шестерни: в передаче %1°, оптимальный %2° (изменить на %3°); наихудшее крутильное "
           "возбуждение %4 → %5 рад/с².")
            .arg(fmtFixed(r.designPinionSlopeDeg, 2), fmtFixed(r.optimalPinionSlopeDeg, 2),
                 fmtFixed(r.pinionShimDeg, 2), fmtFixed(r.design.worstTorsional, 1),
                 fmtFixed(r.optimal.worstTorsional, 1)));

    QTableWidget* t = ТаблицаХода;
    // The row count is set first because the cells are written into existing rows; a shorter
    // result also drops the surplus rows of the run before.
    t->setRowCount(int(r.design.worst.size()));
    for (int row = 0; row < t->rowCount(); ++row) {
        const TravelWorst& w = r.design.worst[std::size_t(row)];
        // w.position is an index into the positions of the same sweep, so an entry of r.design
        // must not be looked up in r.optimal.
        const TravelPosition& p = r.design.positions[std::size_t(w.position)];
        t->setRowHeight(row, 20);
        setCellText(t, row, ColName, figureName(w.figure, w.index));
        setCellText(t, row, ColWorst, figureValue(w.figure, w.value));
        setCellText(t, row, ColTravel, fmtFixed(p.travelMm, 1));
        // The dash stays for figures without a limit. The slip has a range instead of one bound:
        // 25 mm of room each way reads as −25 … +25.
        QString limit = QStringLiteral("—");
        if (w.figure == TravelFigure::Torsional)
            limit = fmtFixed(m_input.limits.torsional, 0);
        else if (w.figure == TravelFigure::InertiaDriving || w.figure == TravelFigure::InertiaDriven)
            limit = fmtFixed(m_input.limits.inertia, 0);
        else if (w.figure == TravelFigure::Slip)
            limit = QStringLiteral("−%1 … +%2")
                        .arg(fmtFixed(m_input.slipCompressMm, 0), fmtFixed(m_input.slipExtendMm, 0));
        setCellText(t, row, ColLimit, limit);
        if (const std::optional<bool> ok = verdictAt(p, w))
            setVerdictCell(t, row, ColVerdict, *ok);
        else
            setCellText(t, row, ColVerdict, QStringLiteral("—"));
        // Only the value is taken from the optimal sweep. The travel and the verdict in this row
        // belong to the pinion angle of the line, and the optimal sweep may have its worst at
        // another travel.
        const TravelWorst* opt = worstOf(r.optimal, w.figure, w.index);
        setCellText(t, row, ColOptimal, opt ? figureValue(w.figure, opt->value) : QStringLiteral("—"));
    }

    QTableWidget* f = ТаблицаСменВывода;
    f->setRowCount(int(r.design.flips.size()));
    for (int row = 0; row < f->rowCount(); ++row) {
        const TravelFlip& flip = r.design.flips[std::size_t(row)];
        f->setRowHeight(row, 20);
        setCellText(f, row, FlipName, figureName(flip.figure, flip.index));
        setCellText(f, row, FlipTravel, fmtFixed(flip.travelMm, 1));
        // The verdict shown is the one on the side of larger travel, towards bump; below
        // flip.travelMm the opposite one holds.
        setVerdictCell(f, row, FlipAbove, flip.withinAbove);
    }

    // Each figure against the travel; the limits as lines across the travel.
    const std::vector<TravelPosition>& design = r.design.positions;
    // A limit does not depend on the travel, so two points, at the first and the last position,
    // are enough for each limit line.
    const double first = design.front().travelMm;
    const double last = design.back().travelMm;
    // With three joints the fourth pass leaves points empty, which clears what a four-joint run
    // had put there, and hides the line. The test on k also keeps the index within the angles of
    // the line's joints.
    for (int k = 0; k < 4; ++k) {
        QList<QPointF> points;
        if (k < joints)
            for (const TravelPosition& p : design)
                points.append({p.travelMm, p.jointAngleDeg[std::size_t(k)]});
        m_angleSeries[k]->replace(points);
        m_angleSeries[k]->setVisible(k < joints);
    }
    QList<QPointF> torsional, optimal, slip;
    for (const TravelPosition& p : design) {
        torsional.append({p.travelMm, p.torsional});
        slip.append({p.travelMm, p.slipMm});
    }
    // The optimal sweep has its own positions, so each of its points takes travel and value from
    // the same entry and not from the design sweep.
    for (const TravelPosition& p : r.optimal.positions)
        optimal.append({p.travelMm, p.torsional});
    m_torsional->replace(torsional);
    m_torsionalOptimal->replace(optimal);
    m_torsionalLimit->replace({{first, m_input.limits.torsional}, {last, m_input.limits.torsional}});
    m_slip->replace(slip);
    m_slipExtend->replace({{first, m_input.slipExtendMm}, {last, m_input.slipExtendMm}});
    // The room for shortening is entered as a positive length, but the chart counts extension as
    // positive, so 25 mm is drawn at −25.
    m_slipCompress->replace({{first, -m_input.slipCompressMm}, {last, -m_input.slipCompressMm}});
    // Comes after the last replace(), so that each chart is fitted to the points of this run and
    // not to older ones.
    for (QChartView* chart : {ГрафикУглов, ГрафикКрутильного, ГрафикШлица})
        fitChart(chart);

    // The line at the two ends of the travel, with the line's pinion angle.
    for (int end = 0; end < 2; ++end) {
        const TravelPosition& p = end == 0 ? design.front() : design.back();
        m_endCaptions[end]->setText(endCaption(end));
        m_endSketches[end]->showLine(p.axes, p.jointAngleDeg);
    }
}

// Only marks the run as edited. The tables, charts and m_input keep the last run until the next
// calculation.
void TabTravel::inputEdited()
{
    m_run.edited();
}

// Compares the session's analysis with the copies this page calculated from. A repeated analysis
// with the same line and limits returns false, while a changed torsional limit returns true even
// for the same line, because the verdicts depend on it. An analysis that is no longer done counts
// as another one, whatever its values.
bool TabTravel::analysisRanAnotherLine() const
{
    const DrivelineRun& run = host().session().driveline;
    return !run.done || !sameLine(run.input, m_input.line) || run.limits.torsional != m_input.limits.torsional
           || run.limits.inertia != m_input.limits.inertia;
}

// No signal tells this page about a new analysis, so the moment it is shown is when the mark is
// brought up to date.
void TabTravel::showEvent(QShowEvent* event)
{
    // The analysis may have run another line while this tab was hidden.
    m_run.refreshMark();
    QWidget::showEvent(event);
}

// Describes the run from m_input, not from the fields: after an edit without a new calculation the
// inputs printed still match the figures below them.
QStringList TabTravel::reportLines() const
{
    if (!m_run.hasRun())
        return {tr("Ход подвески не рассчитан.")};
    const SuspensionTravelResult& r = m_result;
    const SuspensionTravelInput& in = m_input;
    QStringList lines;
    lines << tr("Ход подвески: сжатие %1 мм, отбой %2 мм, положений %3; ось рычага X %4, Z %5 мм; поворот "
                "шестерни %6 от поворота рычага; последний вал %7 мм")
                 .arg(fmtFixed(in.bumpMm, 1), fmtFixed(in.reboundMm, 1), QString::number(in.positions),
                      fmtFixed(in.pivotDxMm, 1), fmtFixed(in.pivotDzMm, 1), fmtFixed(in.pinionRatio, 2),
                      fmtFixed(in.lastShaftLengthMm, 1));
    for (const TravelWorst& w : r.design.worst) {
        const TravelPosition& p = r.design.positions[std::size_t(w.position)];
        QString line =
            tr("%1: наихудшее %2 при ходе %3 мм")
                .arg(figureName(w.figure, w.index), figureValue(w.figure, w.value), fmtFixed(p.travelMm, 1));
        if (const std::optional<bool> ok = verdictAt(p, w))
            line += QStringLiteral(" — ") + okText(*ok);
        lines << line;
    }
    // An empty list is a finding of its own, and the report says so instead of leaving the reader
    // without a line on it.
    if (r.design.flips.empty()) {
        lines << tr("Выводы по всему ходу не меняются.");
    } else {
        QStringList flips;
        for (const TravelFlip& flip : r.design.flips)
            flips << tr("%1 при %2 мм (при большем ходе %3)")
                         .arg(figureName(flip.figure, flip.index), fmtFixed(flip.travelMm, 1),
                              okText(flip.withinAbove));
        lines << tr("Вывод меняется: %1").arg(flips.join(QStringLiteral("; ")));
    }
    // The sentence is taken from the label as showResult() last wrote it, so a change to that text
    // changes the report as well.
    lines << ОптимумШестерни->text();
    return lines;
}
