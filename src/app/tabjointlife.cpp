/*
 * Lets the user enter a joint rating, torque ratios and a duty cycle, and turns them into joint
 * lives. `calculate` reads the table through `readCycle`, calls `CalcJointLife`, keeps input and
 * result together and passes `showResult` to `m_run`; the report is written from that kept pair,
 * not from the fields. Edits reach `m_run` through `inputEdited`. Two flags steer the cycle table:
 * `m_filling` mutes cell changes made by code, and `m_cycleTyped` ends the automatic taking of the
 * analysis's angles when the tab is shown.
 */
#include "tabjointlife.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

#include "calculationsession.h"
#include "localefmt.h"
#include "messageservice.h"
#include "numericedit.h"
#include "pagekit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// The values are column indexes of `ТаблицаРесурса`, so their order must match the headings given
// to `makeFiguresTable`.
enum LifeColumn { ColJoint, ColLife, ColWorst, ColDamage, ColTorques, ColMean, ColPeak };

// An unlimited life arrives as infinity and is shown as a sign; other lives are shown without
// decimals.
QString hours(double h)
{
    return std::isinf(h) ? QStringLiteral("∞") : fmtFixed(h, 0);
}

} // namespace

TabJointLife::TabJointLife(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("РесурсШарниров"));

    auto* rating = new QGroupBox(tr("Номинал шарнира (по каталогу изготовителя)"), this);
    rating->setObjectName(QStringLiteral("НоминалШарнира"));
    rating->setFont(pixelFont(16));
    rating->setGeometry(6, 4, 620, 120);
    // Places a captioned field on a grid of two columns with rows 28 pixels apart: row 2 starts at
    // 28 + 56 = 84 and ends at 108, inside the 120 pixel box. The start value is set before the
    // signal is connected, so building the page does not reach `inputEdited`.
    auto field = [&](QWidget* box, const char* name, const QString& caption, const QString& unit, int column,
                     int row, int decimals, double start, const QString& hint) {
        const QRect place(column == 0 ? 8 : 310, 28 + 28 * row, 300, 24);
        UnitField f =
            makeUnitField(box, QString::fromUtf8(name), caption, unit, place, 170, 76, decimals, start);
        f.field->setToolTip(hint);
        connect(f.field, &TbsSkinNumericEdit::changed, this, &TabJointLife::inputEdited);
        return f;
    };
    NE_МоментНоминал = field(rating, "NE_МоментНоминал", tr("Момент Tном"), tr("Н·м"), 0, 0, 1, 1000,
                             tr("Момент, при котором шарнир служит номинальный ресурс"))
                           .field;
    NE_ЧастотаНоминал = field(rating, "NE_ЧастотаНоминал", tr("Частота nном"), tr("мин⁻¹"), 0, 1, 0, 1000,
                              tr("Частота вращения номинала"))
                            .field;
    NE_УголНоминал = field(rating, "NE_УголНоминал", tr("Угол βном"), tr("град"), 0, 2, 2, 3,
                           tr("Рабочий угол шарнира номинала"))
                         .field;
    NE_РесурсНоминал = field(rating, "NE_РесурсНоминал", tr("Ресурс Lном (B10)"), tr("ч"), 1, 0, 0, 5000,
                             tr("Ресурс при номинале, который достигают девять шарниров из десяти"))
                           .field;
    NE_УголМинимум = field(rating, "NE_УголМинимум", tr("Наименьший угол"), tr("град"), 1, 1, 2, 0.5,
                           tr("Меньший рабочий угол считается равным этому: шарнир без качания изнашивает "
                              "дорожки вмятинами, и его ресурс не растёт без предела"))
                         .field;

    auto* ratios = new QGroupBox(tr("Момент шарнира / момент на выходе КП"), this);
    ratios->setObjectName(QStringLiteral("ОтношенияМоментов"));
    ratios->setFont(pixelFont(16));
    ratios->setGeometry(632, 4, 604, 120);
    for (int k = 0; k < kMaxJoints; ++k) {
        // Joints fill the box column by column: `k` = 0 and 1 go to the left column, 2 and 3 to
        // the right. The temporary name string lives until this statement ends, and `field` has
        // copied it into a QString by then.
        const UnitField f =
            field(ratios, ("NE_ОтношениеМомента" + std::to_string(k + 1)).c_str(), tr("Шарнир %1").arg(k + 1),
                  QString(), k / 2, k % 2, 3, 1,
                  tr("Передаточное число от выхода КП до шарнира (1 — без раздаточной коробки "
                     "между ними)"));
        m_ratios[k] = f.field;
        m_ratioCaptions[k] = f.caption;
    }

    makePageLabel(this, QStringLiteral("ПодписьЦикла"), tr("Цикл нагружения"), QRect(8, 132, 150, 26), true);
    makePageLabel(this, QStringLiteral("ПодписьЧислоШарниров"), tr("Шарниров"), QRect(160, 132, 76, 26));
    ЧислоШарниров = new QComboBox(this);
    ЧислоШарниров->setObjectName(QStringLiteral("ЧислоШарниров"));
    ЧислоШарниров->setFont(pixelFont(14, false));
    ЧислоШарниров->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ЧислоШарниров->setGeometry(238, 132, 50, 26);
    const QFont buttonFont = pixelFont(14);
    ДобавитьТочку = makeButton(this, QStringLiteral("ДобавитьТочку"), tr("Добавить точку"), 300, 130, 150, 30,
                               buttonFont);
    УдалитьТочку =
        makeButton(this, QStringLiteral("УдалитьТочку"), tr("Удалить точку"), 456, 130, 150, 30, buttonFont);
    ВзятьУглыАнализа = makeButton(this, QStringLiteral("ВзятьУглыАнализа"), tr("Взять углы анализа"), 612,
                                  130, 214, 30, buttonFont);
    ВзятьУглыАнализа->setToolTip(tr("Рабочие углы шарниров последнего расчёта на вкладке «Анализ карданной "
                                    "передачи» — в каждую точку цикла"));

    ТаблицаЦикла = new QTableWidget(0, 0, this);
    ТаблицаЦикла->setObjectName(QStringLiteral("ТаблицаЦикла"));
    ТаблицаЦикла->setGeometry(6, 166, 820, 260);
    ТаблицаЦикла->setFont(pixelFont(13, false));
    ТаблицаЦикла->horizontalHeader()->setFont(pixelFont(12, true));
    ТаблицаЦикла->verticalHeader()->setFont(pixelFont(12, false));
    ТаблицаЦикла->setToolTip(tr("Точки цикла: доля времени (в любых единицах — берётся в отношении к сумме), "
                                "момент на выходе КП, частота входного вала и рабочий угол каждого шарнира"));
    // The joint count comes first because it creates the columns that `fillRow` walks; the five
    // texts match three fixed columns plus two angles. It also needs the combo box and the ratio
    // fields, which therefore have to be built above.
    setJointCount(2);
    // The start cycle: one load point at the rating's torque, speed and angle, all the time.
    fillRow(0, {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("3"),
                QStringLiteral("3")});
    // The table reports cell changes made by code as well as by the user, so `m_filling` separates
    // them. Without the check, filling in the analysis's angles would count as typing and stop the
    // cycle from following later runs.
    connect(ТаблицаЦикла, &QTableWidget::itemChanged, this, [this] {
        if (m_filling)
            return;
        m_cycleTyped = true;
        inputEdited();
    });
    // Index 0 stands for two joints, hence the 2 added here and subtracted again in
    // `setJointCount`.
    connect(ЧислоШарниров, &QComboBox::currentIndexChanged, this, [this](int index) {
        setJointCount(index + 2);
        m_cycleTyped = true;
        inputEdited();
    });
    connect(ДобавитьТочку, &QPushButton::clicked, this, &TabJointLife::addPoint);
    connect(УдалитьТочку, &QPushButton::clicked, this, &TabJointLife::removePoint);
    connect(ВзятьУглыАнализа, &QPushButton::clicked, this, [this] {
        if (!host().session().driveline.done) {
            host().messages().show(tr("Углы берутся из расчёта на вкладке «Анализ карданной передачи»: "
                                      "сначала рассчитайте передачу."),
                                   MessageService::Type::Error);
            return;
        }
        // The cells are written with `m_filling` set, so the change has to be reported by hand
        // afterwards. `m_cycleTyped` is left as it is: an untouched cycle goes on following the
        // analysis.
        takeAnalysisAngles();
        inputEdited();
    });

    РассчитатьРесурс = makeButton(this, QStringLiteral("РассчитатьРесурс"), tr("Рассчитать"), 840, 166, 150,
                                  40, pixelFont(16));
    РассчитатьРесурс->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    РассчитатьРесурс->setIconSize(QSize(24, 24));
    connect(РассчитатьРесурс, &QPushButton::clicked, this, &TabJointLife::calculate);
    СуммаДолей =
        makePageLabel(this, QStringLiteral("СуммаДолей"), QString(), QRect(840, 214, 396, 40), false, true);
    makePageLabel(
        this, QStringLiteral("ПояснениеРесурса"),
        tr("L = Lном · (nном·βном)/(n·β) · (Tном/T)^(10/3) в каждой точке; точки складываются по "
           "правилу Майнера. Средний момент шарнира — момент КП, умноженный на отношение; пиковый — "
           "средний / cos β."),
        QRect(840, 258, 396, 110), false, true);

    ТаблицаРесурса = makeFiguresTable(
        this, QStringLiteral("ТаблицаРесурса"), QRect(6, 434, 1230, 108),
        {tr("Шарнир"), tr("Ресурс, ч"), tr("Больше всего расходует точка"), tr("Её доля повреждения, %"),
         tr("Момент в ней: средний / пиковый, Н·м"), tr("Средний за цикл, Н·м"), tr("Пиковый за цикл, Н·м")},
        0);
    // Only the first six of the seven columns get a width here; the loop bound has to agree with
    // the length of this array.
    const int widths[] = {60, 80, 210, 180, 260, 200};
    for (int c = 0; c < 6; ++c)
        ТаблицаРесурса->setColumnWidth(c, widths[c]);
    РесурсПередачи =
        makePageLabel(this, QStringLiteral("РесурсПередачи"), QString(), QRect(6, 548, 1230, 44), true, true);
    РезультатыУстарели = makeStaleMark(this, QRect(6, 596, 1230, 40));
    m_run.setMark(РезультатыУстарели);
}

QString TabJointLife::title() const
{
    return tr("Ресурс шарниров");
}

QAbstractButton* TabJointLife::calculateButton() const
{
    return РассчитатьРесурс;
}

QList<QAbstractItemView*> TabJointLife::tables() const
{
    return {ТаблицаЦикла, ТаблицаРесурса};
}

std::optional<ReportOffer> TabJointLife::reportOffer() const
{
    return ReportOffer{QStringLiteral("ОтчётРесурсШарниров"), tr("Добавить ресурс шарниров")};
}

// Makes the combo box, the cycle's angle columns and the visible ratio fields agree on one joint
// count. `joints` has to lie between 2 and `kMaxJoints`, since it selects a combo box entry and
// `calculate` uses it to index `m_ratios`.
void TabJointLife::setJointCount(int joints)
{
    m_joints = joints;
    {
        // Setting the index would otherwise run the combo box's handler, which marks the cycle as
        // typed by the user even when the count came from the analysis.
        const QSignalBlocker quiet(ЧислоШарниров);
        ЧислоШарниров->setCurrentIndex(joints - 2);
    }
    const QScopedValueRollback filling(m_filling, true);
    QStringList heads{tr("Доля, %"), tr("Момент, Н·м"), tr("n, мин⁻¹")};
    for (int k = 1; k <= joints; ++k)
        heads << tr("β%1, град").arg(k);
    // The old count must be read before the resize, because it marks where the new cells begin.
    // Going from 2 to 4 joints takes the table from 5 to 7 columns, and columns 5 and 6 are filled
    // with "0". Going back drops those two with their angles, and the loop below does nothing.
    const int before = ТаблицаЦикла->columnCount();
    ТаблицаЦикла->setColumnCount(int(heads.size()));
    ТаблицаЦикла->setHorizontalHeaderLabels(heads);
    for (int c = 0; c < ТаблицаЦикла->columnCount(); ++c)
        ТаблицаЦикла->setColumnWidth(c, c < ColFirstAngle ? 130 : 100);
    for (int row = 0; row < ТаблицаЦикла->rowCount(); ++row)
        for (int c = before; c < ТаблицаЦикла->columnCount(); ++c) {
            // A fresh column has no items, and `addPoint` and `takeAnalysisAngles` use the item
            // pointers without a null check, so each new cell gets one.
            auto* item = new QTableWidgetItem(QStringLiteral("0"));
            item->setTextAlignment(Qt::AlignCenter);
            ТаблицаЦикла->setItem(row, c, item);
        }
    // Ratio fields beyond the count are hidden, not reset: their values return when the joints do.
    for (int k = 0; k < kMaxJoints; ++k) {
        m_ratios[k]->setVisible(k < joints);
        m_ratioCaptions[k]->setVisible(k < joints);
    }
}

// Writes one row without marking it as a user edit, adding the row when it lies just past the end.
// Columns without a text get "0", and surplus texts are ignored. `row` should be at most the
// current row count, as a larger one would leave rows without items in between.
void TabJointLife::fillRow(int row, const QStringList& texts)
{
    const QScopedValueRollback filling(m_filling, true);
    if (row >= ТаблицаЦикла->rowCount())
        ТаблицаЦикла->setRowCount(row + 1);
    ТаблицаЦикла->setRowHeight(row, 22);
    for (int c = 0; c < ТаблицаЦикла->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(c < texts.size() ? texts[c] : QStringLiteral("0"));
        item->setTextAlignment(Qt::AlignCenter);
        ТаблицаЦикла->setItem(row, c, item);
    }
}

void TabJointLife::addPoint()
{
    // A new point starts as a copy of the last: most duty cycles vary one figure at a time.
    QStringList texts;
    // In an empty table `last` is -1: the loop is skipped and the new row 0 is filled with zeros.
    const int last = ТаблицаЦикла->rowCount() - 1;
    for (int c = 0; last >= 0 && c < ТаблицаЦикла->columnCount(); ++c)
        texts << ТаблицаЦикла->item(last, c)->text();
    fillRow(last + 1, texts);
    // `fillRow` mutes the table's signal, so the edit is recorded here.
    m_cycleTyped = true;
    inputEdited();
}

void TabJointLife::removePoint()
{
    // The cycle keeps at least one point.
    if (ТаблицаЦикла->rowCount() <= 1)
        return;
    // With no current cell `currentRow` is -1, and the last row is removed instead.
    const int row =
        ТаблицаЦикла->currentRow() >= 0 ? ТаблицаЦикла->currentRow() : ТаблицаЦикла->rowCount() - 1;
    ТаблицаЦикла->removeRow(row);
    // Removing a row changes no item, so the table's change handler cannot be relied on to record
    // the edit.
    m_cycleTyped = true;
    inputEdited();
}

// Needs a finished analysis; both callers check `done` first. It does not report the edit itself,
// so they call `inputEdited` after it.
void TabJointLife::takeAnalysisAngles()
{
    const DrivelineRun& run = host().session().driveline;
    std::vector<double> angles;
    for (const DrivelineJointFigures& j : run.result.joints)
        angles.push_back(j.betaDeg);
    // The unrounded angles are remembered for the comparison in `showEvent`; the cells get them
    // rounded to two decimals.
    m_takenAngles = angles;
    // The columns must match the number of angles before the loop below writes to their items.
    setJointCount(int(angles.size()));
    const QScopedValueRollback filling(m_filling, true);
    for (int row = 0; row < ТаблицаЦикла->rowCount(); ++row) {
        for (std::size_t k = 0; k < angles.size(); ++k)
            ТаблицаЦикла->item(row, ColFirstAngle + int(k))->setText(fmtFixed(angles[k], 2));
        double speed = 0;
        // In an edited cycle, a typed speed is kept and only a zero is replaced. With the analysis
        // at 3000, rows of 1500 and 0 become 1500 and 3000; text that does not parse as a number
        // stays for `readCycle` to reject. In an unedited cycle every row takes the analysis's
        // speed.
        if (!m_cycleTyped
            || (parseLocaleNumber(ТаблицаЦикла->item(row, ColSpeed)->text().trimmed(), speed) && speed == 0))
            ТаблицаЦикла->item(row, ColSpeed)->setText(fmtFixed(run.entry.nPerMin, 0));
    }
}

// Uses `host()`, so the page must have its host before it is first shown.
void TabJointLife::showEvent(QShowEvent* event)
{
    // Until the user edits the cycle it follows the last analysis's angles.
    const DrivelineRun& run = host().session().driveline;
    if (!m_cycleTyped && run.done) {
        std::vector<double> angles;
        for (const DrivelineJointFigures& j : run.result.joints)
            angles.push_back(j.betaDeg);
        // Showing the tab again with the same angles must not count as an edit, so they are taken
        // only when they differ from the last ones. `m_takenAngles` starts empty, which makes the
        // first finished run with joints differ.
        if (angles != m_takenAngles) {
            takeAnalysisAngles();
            inputEdited();
        }
    }
    QWidget::showEvent(event);
}

// Appends one point per row to `points`, so the caller passes an empty vector. On failure the rows
// before the bad cell have already been added, and the caller has to discard them. It stops at the
// first bad cell, so one message is shown at a time.
bool TabJointLife::readCycle(std::vector<DutyPoint>& points) const
{
    const QTableWidget* t = ТаблицаЦикла;
    for (int row = 0; row < t->rowCount(); ++row) {
        std::vector<double> values;
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* item = t->item(row, c);
            // A cell without an item is treated as empty text and goes through the same number
            // check.
            const QString text = item ? item->text().trimmed() : QString();
            double v = 0;
            if (!parseLocaleNumber(text, v)) {
                // The heading and the typed text are put in by a single `arg` call, so a marker
                // such as "%3" typed into the cell is not itself replaced. The heading items exist
                // because `setJointCount` sets the labels.
                host().messages().show(tr("Точка %1, «%2»: «%3» — не число.")
                                           .arg(row + 1)
                                           .arg(t->horizontalHeaderItem(c)->text(), text),
                                       MessageService::Type::Error);
                return false;
            }
            values.push_back(v);
        }
        DutyPoint p;
        p.share = values[ColShare];
        p.torqueNm = values[ColTorque];
        p.speedPerMin = values[ColSpeed];
        // The columns from `ColFirstAngle` on are the angles, one per joint: a row 100, 1000,
        // 1000, 3, 3 gives share 100, torque 1000, speed 1000 and two angles of 3.
        p.jointAngleDeg.assign(values.begin() + ColFirstAngle, values.end());
        points.push_back(p);
    }
    return true;
}

// Works on local input and result, so when a cell is not a number or the calculation is refused,
// the figures of the last successful run stay as they were.
void TabJointLife::calculate()
{
    JointLifeInput in;
    if (!readCycle(in.points))
        return;
    // One rating serves the whole line, while the ratios below are one per joint. The four values
    // go in by position: torque, speed, angle, life.
    in.ratings = {{NE_МоментНоминал->Value(), NE_ЧастотаНоминал->Value(), NE_УголНоминал->Value(),
                   NE_РесурсНоминал->Value()}};
    for (int k = 0; k < m_joints; ++k)
        in.torqueRatio.push_back(m_ratios[k]->Value());
    in.minAngleDeg = NE_УголМинимум->Value();
    JointLifeResult r = CalcJointLife(in);
    if (!r.ok) {
        host().messages().show(tr("Ресурс шарниров не рассчитан: %1").arg(QString::fromStdString(r.error)),
                               MessageService::Type::Error);
        return;
    }
    // Both members are set before `ran` because `showResult` reads `m_result`. Keeping the input
    // lets the report quote the figures that gave this result even after the fields are edited.
    m_input = in;
    m_result = std::move(r);
    m_run.ran([this] { showResult(); });
}

// Used by both the page and the report, so the two read alike. A negative `shortestJoint` means
// that no joint has a limited life; otherwise it counts from 0 and is shown from 1.
QString TabJointLife::lineLifeText() const
{
    const JointLifeResult& r = m_result;
    if (r.shortestJoint < 0)
        return tr("Ни одна точка цикла не расходует ресурс (момент или частота 0): ресурс не ограничен.");
    return tr("Ресурс передачи — наименьший из шарниров: %1 ч (шарнир %2). Все шарниры вместе (B10 "
              "последовательно, наклон Вейбулла 9/8): %3 ч.")
        .arg(hours(r.lineLifeHours))
        .arg(r.shortestJoint + 1)
        .arg(hours(r.seriesLifeHours));
}

// `joint` counts from 0 and must be within the last result's joints. A negative `worstPoint` means
// no point uses up life, so that branch returns before `points` is indexed.
QString TabJointLife::jointLine(int joint) const
{
    const JointLife& j = m_result.joints[std::size_t(joint)];
    if (j.worstPoint < 0)
        return tr("Шарнир %1: ресурс не ограничен; средний момент за цикл %2, пиковый %3 Н·м")
            .arg(joint + 1)
            .arg(fmtFixed(j.meanTorqueNm, 1), fmtFixed(j.peakTorqueNm, 1));
    const JointAtPoint& w = j.points[std::size_t(j.worstPoint)];
    // The first three `arg` calls fill %1 to %3, and the last fills %4 to %8 in order.
    // `damageShare` is a fraction: 0.25 is printed as 25.0.
    return tr("Шарнир %1: ресурс %2 ч; больше всего расходует точка %3 (%4 % повреждения), момент в ней %5, "
              "пиковый %6 Н·м; за цикл средний %7, пиковый %8 Н·м")
        .arg(joint + 1)
        .arg(hours(j.lifeHours))
        .arg(j.worstPoint + 1)
        .arg(fmtFixed(w.damageShare * 100, 1), fmtFixed(w.torqueNm, 1), fmtFixed(w.peakTorqueNm, 1),
             fmtFixed(j.meanTorqueNm, 1), fmtFixed(j.peakTorqueNm, 1));
}

void TabJointLife::showResult()
{
    const JointLifeResult& r = m_result;
    QTableWidget* t = ТаблицаРесурса;
    t->setRowCount(int(r.joints.size()));
    for (int k = 0; k < t->rowCount(); ++k) {
        const JointLife& j = r.joints[std::size_t(k)];
        t->setRowHeight(k, 20);
        setCellText(t, k, ColJoint, QString::number(k + 1));
        setCellText(t, k, ColLife, hours(j.lifeHours));
        if (j.worstPoint >= 0) {
            const JointAtPoint& w = j.points[std::size_t(j.worstPoint)];
            setCellText(t, k, ColWorst, QString::number(j.worstPoint + 1));
            setCellText(t, k, ColDamage, fmtFixed(w.damageShare * 100, 1));
            setCellText(t, k, ColTorques,
                        QStringLiteral("%1 / %2").arg(fmtFixed(w.torqueNm, 1), fmtFixed(w.peakTorqueNm, 1)));
        } else {
            // Dashes are written rather than skipping the cells, because rows are reused between
            // runs and would still show the previous joint's point.
            for (int c : {ColWorst, ColDamage, ColTorques})
                setCellText(t, k, c, QStringLiteral("—"));
        }
        setCellText(t, k, ColMean, fmtFixed(j.meanTorqueNm, 1));
        setCellText(t, k, ColPeak, fmtFixed(j.peakTorqueNm, 1));
    }
    РесурсПередачи->setText(lineLifeText());
    // The shares need not add up to 100: for points of 30 and 10 this shows 40, and they count as
    // 75 % and 25 % of the time.
    СуммаДолей->setText(
        tr("Сумма долей точек: %1; каждая доля взята в отношении к ней.").arg(fmtGeneral(r.shareSum, 6)));
}

// Common end of the edit paths. It leaves `m_input` and `m_result` alone, so the table and the
// report keep the last run's figures.
void TabJointLife::inputEdited()
{
    m_run.edited();
}

QStringList TabJointLife::reportLines() const
{
    // Before the first run `m_input.ratings` is empty, and `front()` below would be undefined.
    if (!m_run.hasRun())
        return {tr("Ресурс шарниров не рассчитан.")};
    const JointRating& rating = m_input.ratings.front();
    QStringList lines;
    lines << tr("Ресурс шарниров: номинал %1 Н·м, %2 мин⁻¹, %3 град — %4 ч (B10); наименьший угол %5 град; "
                "точек цикла %6")
                 .arg(fmtFixed(rating.torqueNm, 1), fmtFixed(rating.speedPerMin, 0),
                      fmtFixed(rating.angleDeg, 2), fmtFixed(rating.lifeHours, 0),
                      fmtFixed(m_input.minAngleDeg, 2))
                 .arg(m_input.points.size());
    // The order is fixed: the rating line, one line per joint, then the life of the whole line.
    for (int k = 0; k < int(m_result.joints.size()); ++k)
        lines << jointLine(k);
    lines << lineLifeText();
    return lines;
}
