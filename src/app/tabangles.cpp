/*
 * Builds the results page for angles, forces and moments, and paints figures that were calculated
 * elsewhere into it. The constructor lays out a fixed-size panel that stays hidden, and a button
 * that only emits calculateRequested; the answers come back through the show methods, which write
 * captions, number fields and chart points. One record set, handed in by bindCurve, feeds the
 * grid, its navigator and the red limit curve together, so that call has to come before
 * setCurveWritable. For each run clearMarkers goes before showPermissible, which only adds points.
 * Position and size are absolute pixels inside the panel, so moving one control means checking its
 * neighbours.
 */
#include "tabangles.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "chartbinding.h"
#include "dbcontrols.h"
#include "localefmt.h"
#include "numericedit.h"
#include "pictures.h"
#include "recordsetmodel.h"
#include "widgets.h"

namespace {

// Every geometry below is measured in this panel. The right-hand blocks both end at x = 1218 (748
// + 470 for the forces, 680 + 538 for the scheme tabs), which leaves 6 pixels to the edge.
constexpr int kPanelWidth = 1224;
constexpr int kPanelHeight = 661;
constexpr int kButtonHeight = 32;

/// Angle text of the results: at least two integer digits, two decimals ("03,07").
QString angleText(double degrees)
{
    return fmtPattern("00.00", degrees);
}

// The chart's walls and frame are in the blue of the form's design.
const QColor kWallColour(0, 128, 192);
// The back wall lets 17 % of what lies behind it through.
constexpr int kWallAlpha = 212; // 255 x 0.83

QLabel* makePicture(QWidget* parent, const QString& name, const QString& pictureName, int x, int y, int w,
                    int h)
{
    // The parent owns the label. Widgets made later under the same parent are stacked above it, so
    // callers make a picture before the captions and fields that lie on it.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    label->setScaledContents(true); // the drawings are stretched to their frames
    label->setPixmap(picture(pictureName, QSize(w, h)));
    return label;
}

// The series must be in the chart before attachAxis can link it to an axis, so it is added here
// and the caller attaches the axes afterwards. The name serves both as object name and as series
// name; the legend is hidden, so the user does not see it there.
QLineSeries* makeSeries(QChart* chart, const QString& name, const QColor& colour, int width)
{
    auto* series = new QLineSeries(chart);
    series->setObjectName(name);
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(width);
    series->setPen(pen);
    series->setPointsVisible(true);
    series->setPointLabelsVisible(false); // the locale-aware marks are drawn separately
    chart->addSeries(series);
    return series;
}

} // namespace

// The order of the steps matters: the panel exists before the four build methods because they
// parent their controls to it, and the intersection caption is raised only after the scheme tabs
// exist, since a later sibling would otherwise cover it.
TabAngles::TabAngles(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Вар1РасчУглСилМомент"));
    setFont(pixelFont(16));

    ПанельГрафиков = new QWidget(this);
    ПанельГрафиков->setObjectName(QStringLiteral("ПанельГрафиков"));
    ПанельГрафиков->setFixedSize(kPanelWidth, kPanelHeight);
    // Hiding the panel hides all its children with it, so single controls need their own hide()
    // only when they must stay unseen after the panel appears.
    ПанельГрафиков->hide(); // shown by the first calculation

    РасчитатьУгВар1 = new QPushButton(tr("Расчитать"), this);
    РасчитатьУгВар1->setObjectName(QStringLiteral("РасчитатьУгВар1"));
    РасчитатьУгВар1->setFont(pixelFont(19));
    РасчитатьУгВар1->setFixedHeight(kButtonHeight);
    РасчитатьУгВар1->setCursor(Qt::PointingHandCursor);
    РасчитатьУгВар1->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"))));

    // The button keeps to the bottom of the tab whether the panel above it is shown or not.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ПанельГрафиков, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    layout->addWidget(РасчитатьУгВар1);

    buildCoefficientRow();
    buildChart();
    buildForces();
    buildSchemeTabs();
    // A long verdict runs past the bottom edge of the scheme tabs: keep it readable over them.
    КоордТочПересеч->raise();
    // The mark fits the free area of the panel: it starts at x = 240, right of the grid that ends
    // at 230, and ends at 670, left of the scheme tabs at 680.
    m_staleMark = makeStaleMark(ПанельГрафиков, QRect(240, 470, 430, 44));
    connect(РасчитатьУгВар1, &QPushButton::clicked, this, &TabAngles::calculateRequested);
}

void TabAngles::buildCoefficientRow()
{
    QWidget* p = ПанельГрафиков;
    const QFont font = pixelFont(16);
    КоэфРазностиУглов =
        makeLabel(p, QStringLiteral("КоэфРазностиУглов"), tr("Коэф. разности углов"), 6, 8, font);
    ImageBettaE = makePicture(p, QStringLiteral("ImageBettaE"), QStringLiteral("betta_e"), 192, 3, 34, 27);
    NE_BettaE = makeNumeric(p, QStringLiteral("NE_BettaE"), 230, 6, 53, 23, 2);
    Вар1УгOKNO = makeLabel(p, QStringLiteral("Вар1УгOKNO"), QStringLiteral("OK"), 309, 6, font);
    // Stays hidden until showChecks has a verdict, so the initial "OK" is never seen as a result.
    Вар1УгOKNO->hide();
    ДлинВалШар =
        makeLabel(p, QStringLiteral("ДлинВалШар"), tr("Длина вала по шарнирам(треб Zandr)"), 6, 39, font);

    MinУг = makeLabel(p, QStringLiteral("MinУг"), tr("Min угол："), 3, 596, font);
    MinУг->hide();
    // The text is a placeholder; showPermissible reveals the label and replaces the text whether
    // or not an angle was found. The label begins at y = 635 while the scheme tabs reach down to
    // 643, hence the raise() in the constructor.
    КоордТочПересеч =
        makeLabel(p, QStringLiteral("КоордТочПересеч"), QStringLiteral("КоордТочПересеч"), 5, 635, font);
    КоордТочПересеч->hide();

    // The label is a reference to the member pointer, so the loop below stores each new label
    // straight into its member.
    struct Caption {
        QLabel*& label;
        const char* name;
        const char* text;
        int top;
    };
    const Caption captions[] = {
        {Bv1, "Bv1", "B1v=", 57},
        {Bv2, "Bv2", "B2v=", 83},
        {Bh1, "Bh1", "B1h=", 115},
        {Bh2, "Bh2", "B2h=", 141},
        {SolidAngleBa, "SolidAngleBa", "Solid angle Ba=", 232},
        {SolidAngleBg, "SolidAngleBg", "Solid angle Bg=", 258},
    };
    // Shown only for the measured scheme; the scheme choice decides.
    for (const Caption& c : captions) {
        c.label = makeLabel(p, QString::fromUtf8(c.name), QString::fromUtf8(c.text), 486, c.top, font);
        c.label->hide();
    }
}

void TabAngles::buildChart()
{
    // The chart starts without a parent; the QChartView made further down takes ownership of it.
    chart = new QChart;
    chart->setTitle(tr("График зависимости оборотов от угла："));
    chart->setTitleFont(pixelFont(13));
    chart->legend()->hide();
    // The locale is read once, when the tab is built. It affects the axis numbers only together
    // with setLocalizeNumbers(true).
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Qt leaves the plot area background undrawn by default, so without this the wall brush and
    // frame pen set below would have no effect.
    chart->setPlotAreaBackgroundVisible(true);
    QColor wall = kWallColour;
    wall.setAlpha(kWallAlpha);
    chart->setPlotAreaBackgroundBrush(wall);
    chart->setPlotAreaBackgroundPen(QPen(kWallColour, 1));

    axisX = new QValueAxis(chart);
    axisX->setObjectName(QStringLiteral("axisX"));
    axisX->setTitleText(tr("Обороты вала，min-1"));
    axisX->setTitleFont(pixelFont(12));
    axisX->setLabelsFont(pixelFont(10, false));
    axisX->setLabelFormat(QStringLiteral("%.0f"));
    axisY = new QValueAxis(chart);
    axisY->setObjectName(QStringLiteral("axisY"));
    axisY->setTitleText(tr("Угол，град"));
    axisY->setTitleFont(pixelFont(12));
    axisY->setLabelsFont(pixelFont(10, false));
    axisY->setLinePenColor(kWallColour);
    axisY->setLabelFormat(QStringLiteral("%.1f"));
    // Light grid lines stay readable over the blue wall.
    for (QValueAxis* axis : {axisX, axisY})
        axis->setGridLineColor(QColor(255, 255, 255, 110));
    // Both axes have to belong to the chart before a series can be attached to them, so this
    // precedes the attachAxis calls.
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    SeriesГрафикMaxРезУгла = makeSeries(chart, QStringLiteral("SeriesГрафикMaxРезУгла"), Qt::red, 4);
    SeriesГрафикВеличУгла = makeSeries(chart, QStringLiteral("SeriesГрафикВеличУгла"), Qt::blue, 2);
    SeriesГрафикВеличУглаГориз = makeSeries(chart, QStringLiteral("SeriesГрафикВеличУглаГориз"), Qt::blue, 2);
    for (QLineSeries* s : {SeriesГрафикMaxРезУгла, SeriesГрафикВеличУгла, SeriesГрафикВеличУглаГориз}) {
        s->attachAxis(axisX);
        s->attachAxis(axisY);
        // The axes always cover the curve and the markers, whatever changed them.
        connect(s, &QXYSeries::pointsReplaced, this, &TabAngles::fitChart);
        connect(s, &QXYSeries::pointAdded, this, &TabAngles::fitChart);
        connect(s, &QXYSeries::pointRemoved, this, &TabAngles::fitChart);
    }
    // The connections above react only to later changes, so the empty chart gets its first axis
    // ranges here.
    fitChart();

    marksMaxРезУгла = new ValueMarks(chart, SeriesГрафикMaxРезУгла, 15, this);
    marksMaxРезУгла->setObjectName(QStringLiteral("marksMaxРезУгла"));
    marksMaxРезУгла->setVisible(true);

    DBГрафик = new QChartView(chart, ПанельГрафиков);
    DBГрафик->setObjectName(QStringLiteral("DBГрафик"));
    DBГрафик->setAccessibleName(tr("допустимый угол"));
    DBГрафик->setGeometry(6, 68, 457, 318);
    DBГрафик->setRenderHint(QPainter::Antialiasing);

    GridInerUskor = new TDBGrid(ПанельГрафиков);
    GridInerUskor->setObjectName(QStringLiteral("GridInerUskor"));
    GridInerUskor->setAccessibleName(tr("допустимые углы"));
    GridInerUskor->setGeometry(6, 382, 224, 176);
    GridInerUskor->setFont(pixelFont(13));
    GridInerUskor->horizontalHeader()->setFont(pixelFont(16));
    // The hints are keyed by field name and give the headings for the two columns; the record set
    // itself arrives later, in bindCurve.
    GridInerUskor->setColumnHints({
        {QStringLiteral("n"), tr("Частота вращения, мин⁻¹")},
        {QStringLiteral("Betta"), tr("Допустимый угол, град")},
    });
}

// Takes no arguments so that it can serve as the slot of all three point signals, whose point
// index is not needed: the axes are fitted to the whole chart each time.
void TabAngles::fitChart()
{
    fitAxes(chart);
}

// Call it once, since every call makes another navigator and another binding, and before the panel
// is first shown: Qt does not show a child added to an already visible parent by itself. The
// navigator, grid and curve receive the address of the same table, which is why an edit in one
// concerns the others.
void TabAngles::bindCurve(RecordSet& table, std::function<MessageService&()> messages)
{
    using N = TDBNavigator;
    NavigatorMaxРезУгол = new TDBNavigator(N::nbFirst | N::nbPrior | N::nbNext | N::nbLast | N::nbInsert
                                               | N::nbDelete | N::nbPost,
                                           messages, ПанельГрафиков);
    NavigatorMaxРезУгол->setObjectName(QStringLiteral("NavigatorMaxРезУгол"));
    NavigatorMaxРезУгол->setGeometry(6, 560, 224, 25);
    NavigatorMaxРезУгол->setCursor(Qt::PointingHandCursor);
    NavigatorMaxРезУгол->setRecordSet(&table);
    GridInerUskor->setRecordSet(&table);
    // The navigator above was given a copy of the function; only this last use may move it,
    // because its content is unspecified afterwards.
    GridInerUskor->setMessages(std::move(messages));
    GridInerUskor->recordModel()->setObjectName(QStringLiteral("SourceMaxРезУгол"));
    // Uses the same two fields that the grid shows as columns, so the curve and the table describe
    // the same points.
    new SeriesBinding(SeriesГрафикMaxРезУгла, &table, QStringLiteral("n"), QStringLiteral("Betta"), this);
}

// Empties the two blue marker lines and leaves the red limit curve alone, which belongs to the
// record set. Needed before a new run because showPermissible appends to whatever is there.
void TabAngles::clearMarkers()
{
    SeriesГрафикВеличУгла->clear();
    SeriesГрафикВеличУглаГориз->clear();
}

// Only writes the texts; whether the labels are seen is decided by showSchemeOneAngles. The
// resultants go to the two solid angle labels, Bres1 to SolidAngleBa and Bres2 to SolidAngleBg.
// With a decimal comma, a B1v of 3.07 becomes "B1v= 03,07 grad".
void TabAngles::showMeasuredAngles(const JointAnglesResult& r)
{
    const std::pair<QLabel*, QString> labels[] = {
        {Bv1, QStringLiteral("B1v= ") + angleText(r.B1v)},
        {Bv2, QStringLiteral("B2v= ") + angleText(r.B2v)},
        {Bh1, QStringLiteral("B1h= ") + angleText(r.B1h)},
        {Bh2, QStringLiteral("B2h= ") + angleText(r.B2h)},
        {SolidAngleBa, QStringLiteral("Bres1= ") + angleText(r.Bres1)},
        {SolidAngleBg, QStringLiteral("Bres2= ") + angleText(r.Bres2)},
    };
    for (const auto& [label, text] : labels)
        setCaption(label, tr("%1 grad").arg(text));
}

// Switches the six labels as one group and keeps their texts, so changing the scheme back and
// forth does not need the figures again.
void TabAngles::showSchemeOneAngles(bool visible)
{
    for (QLabel* label : {Bv1, Bv2, Bh1, Bh2, SolidAngleBa, SolidAngleBg})
        label->setVisible(visible);
}

// The verdicts arrive as ready flags. The bounds 460 and 1450 mm stand here only as caption text,
// so a change of the checked range has to be made in these strings as well.
void TabAngles::showChecks(const JointAnglesResult& checks)
{
    NE_BettaE->setValue(checks.betaE);
    Вар1УгOKNO->setVisible(true);
    setCaption(Вар1УгOKNO, checks.betaEOk ? QStringLiteral("OK") : QStringLiteral("NO OK"));
    // An in-range length puts the design caption back, so no earlier run's warning stays standing.
    if (checks.lengthBelow)
        setCaption(ДлинВалШар, tr("Длина вала по шарнирам(треб Zandr)< 460мм"));
    else if (checks.lengthAbove)
        setCaption(ДлинВалШар, tr("Длина вала по шарнирам(треб Zandr)> 1450мм"));
    else
        setCaption(ДлинВалШар, tr("Длина вала по шарнирам(треб Zandr)"));
}

// Reveals the panel that the constructor hid; nothing in this class hides it again, so after the
// first run old results stay in view and are marked by markStale instead.
void TabAngles::showCurvePanel()
{
    ПанельГрафиков->setVisible(true);
}

// Draws the permissible angle at the speed nLine and compares it with joint 1's angle. When no
// angle was found it returns before touching the marker lines, so a clearMarkers call beforehand
// is what removes the previous run's lines.
void TabAngles::showPermissible(const PermissibleRun& run, double nLine)
{
    QLabel* result = КоордТочПересеч;
    result->setVisible(true);
    if (!run.result.found) {
        // Nothing to mark and nothing to compare with: say so, in place of an earlier run's result.
        setCaption(result,
                   tr("Допуск-й пространственный угол при n = %1 min-1 не найден").arg(fmtGrouped2(nLine)));
        return;
    }
    // Each crossing overwrites the caption, so with several of them the last one's angle remains
    // in the text.
    for (const TPointInterseption& p : run.result.cross)
        setCaption(
            result,
            tr("Допуск-й пространственный угол (точ. пересеч-я графиков)= %1 град").arg(fmtGrouped2(p.Y)));

    const double betaDop = run.result.betaDop;
    // Two lines meet at the point found. For nLine = 3000 and betaDop = 5 the vertical one runs
    // from (3000, 0) to (3000, 5) and the horizontal one from (0, 5) to (3000, 5).
    SeriesГрафикВеличУгла->append(nLine, 0);
    SeriesГрафикВеличУгла->append(nLine, betaDop);
    SeriesГрафикВеличУглаГориз->append(0, betaDop);
    SeriesГрафикВеличУглаГориз->append(nLine, betaDop);

    // The permissible angle is written first: " > " says it exceeds joint 1's angle.
    const QString beta1 = angleText(run.beta1Deg);
    // The caption written by the loop is read back and extended, so this must come after it. With
    // joint 1 at 3.07 degrees and angleOk set, " > 03,07 ОК" is added. Passing both strings to one
    // arg() call fills both places at once, so a percent sign in the first text cannot be taken
    // for a placeholder.
    setCaption(result, (run.angleOk ? tr("%1 > %2 ОК") : tr("%1 < %2 NO ОК")).arg(result->text(), beta1));
}

// The limit of 1 degree is only wording here; the comparison is already made in `ok`. The label
// sits at y = 596, just below the navigator, which ends at 585.
void TabAngles::showMinAngle(bool ok)
{
    MinУг->setVisible(true);
    setCaption(MinУг, ok ? tr("Min угол >= 1 ОК.") : tr("Min угол < 1 NO ОК."));
}

// Fills the group box and both scheme pages in one pass, including the page not in front, so
// switching tabs needs no refresh. The w fields are spelled with small letters while their results
// use capitals: NE_a1w shows A1w.
void TabAngles::showForces(const SupportForcesResult& r)
{
    const std::pair<TbsSkinNumericEdit*, double> fields[] = {
        {NE_M2_max, r.M2max}, {NE_Fa, r.Fa},       {NE_A1z, r.A1z},     {NE_B1z, r.B1z},     {NE_F1z, r.F1z},
        {NE_E1z, r.E1z},      {NE_A2B2z, r.A2B2z}, {NE_F2E2z, r.F2E2z}, {NE_a1w, r.A1w},     {NE_b1w, r.B1w},
        {NE_f1w, r.F1w},      {NE_e1w, r.E1w},     {NE_A2B2w, r.A2B2w}, {NE_F2E2w, r.F2E2w},
    };
    for (const auto& [field, value] : fields)
        field->setValue(value);
}

void TabAngles::buildForces()
{
    ОсевСилКППмост = new QGroupBox(tr("Моменты и силы:"), ПанельГрафиков);
    ОсевСилКППмост->setObjectName(QStringLiteral("ОсевСилКППмост"));
    ОсевСилКППмост->setGeometry(748, 8, 470, 333);
    QGroupBox* g = ОсевСилКППмост;
    makePicture(g, QStringLiteral("ImageJointTorque"), QStringLiteral("joint_torque"), 1, 19, 255, 118);
    makePicture(g, QStringLiteral("ImageAxialForce"), QStringLiteral("axial_force"), 2, 137, 479, 203);
    const QFont font = pixelFont(16);
    // The fields sit inside the captions' runs of blanks, between the name and the unit.
    makeLabel(g, QStringLiteral("LabelM2max"), QStringLiteral("M2 max =           Nm"), 274, 28, font);
    makeLabel(g, QStringLiteral("LabelFa"), QStringLiteral("Fa max =               N"), 274, 55, font);
    // The fields are made after the captions so that they lie on top of the blanks inside the
    // caption text. Changing the font or the number of blanks shifts the units relative to these
    // positions.
    NE_M2_max = makeNumeric(g, QStringLiteral("NE_M2_max"), 355, 28, 52, 23, 2);
    NE_Fa = makeNumeric(g, QStringLiteral("NE_Fa"), 357, 55, 62, 23, 2);
}

void TabAngles::buildSchemeTabs()
{
    ЗакладкиРадСилСхема = new QTabWidget(ПанельГрафиков);
    ЗакладкиРадСилСхема->setObjectName(QStringLiteral("ЗакладкиРадСилСхема"));
    ЗакладкиРадСилСхема->setGeometry(680, 344, 538, 299);

    // One row of a scheme page. The field is a reference to the member pointer, so building the
    // row also sets the member that showForces later writes to.
    struct Support {
        TbsSkinNumericEdit*& field;
        const char* name;
        const char* caption;
        int captionLeft;
        int top;
        int fieldLeft;
    };
    // Fields are wide enough for the reactions of a heavy drive ("-12345,67").
    constexpr int kFieldWidth = 70;
    constexpr int kFieldHeight = 23;
    // Puts the picture down first and then the rows over it. The page needs its object name
    // beforehand, because the picture's name is derived from it.
    auto build = [&](QWidget* page, const QString& pictureName, int pictureLeft,
                     std::initializer_list<Support> rows) {
        makePicture(page, page->objectName() + QStringLiteral("Picture"), pictureName, pictureLeft, 0, 384,
                    265);
        for (const Support& s : rows) {
            // Every name passed in begins with "NE_"; mid(3) below cuts that off, so "NE_A1z" gets
            // a caption object called "LabelA1z".
            const QString name = QString::fromUtf8(s.name);
            makeLabel(page, QStringLiteral("Label") + name.mid(3), QString::fromUtf8(s.caption),
                      s.captionLeft, s.top, pixelFont(16));
            // Keeps the right edge at x = 532 or less, inside the 538-pixel tabs. A field at 433
            // gets the full 70, one at 463 gets 69 and one at 471 gets 61.
            const int width = std::min(kFieldWidth, 532 - s.fieldLeft);
            s.field = makeNumeric(page, name, s.fieldLeft, s.top, width, kFieldHeight, 2);
        }
    };

    // Made without a parent; addTab below hands the page to the tab widget, which then owns it.
    СхемаZZ = new QWidget;
    СхемаZZ->setObjectName(QStringLiteral("СхемаZZ"));
    build(СхемаZZ, QStringLiteral("scheme_zz"), -1,
          {{NE_A1z, "NE_A1z", "A1 =", 387, 28, 433},
           {NE_B1z, "NE_B1z", "B1 =", 387, 55, 433},
           {NE_F1z, "NE_F1z", "F1 =", 387, 84, 433},
           {NE_E1z, "NE_E1z", "E1 =", 387, 113, 433},
           {NE_A2B2z, "NE_A2B2z", "A2=B2 =", 387, 169, 463},
           {NE_F2E2z, "NE_F2E2z", "F2=E2 =", 387, 196, 463}});

    СхемаWW = new QWidget;
    СхемаWW->setObjectName(QStringLiteral("СхемаWW"));
    build(СхемаWW, QStringLiteral("scheme_ww"), 9,
          {{NE_a1w, "NE_a1w", "A1 =", 410, 36, 456},
           {NE_b1w, "NE_b1w", "B1 =", 410, 63, 456},
           {NE_f1w, "NE_f1w", "F1 =", 410, 92, 456},
           {NE_e1w, "NE_e1w", "E1 =", 410, 121, 456},
           {NE_A2B2w, "NE_A2B2w", "A2=B2 =", 395, 177, 471},
           {NE_F2E2w, "NE_F2E2w", "F2=E2 =", 395, 204, 471}});

    ЗакладкиРадСилСхема->addTab(СхемаZZ, tr("Схема Z-Z"));
    ЗакладкиРадСилСхема->addTab(СхемаWW, tr("Схема W-W"));
    ЗакладкиРадСилСхема->setCurrentIndex(0);
}

// Leaves the figures as they are and only shows or hides the mark over them; the show methods do
// not clear it, so the caller does that with false after a new run.
void TabAngles::markStale(bool stale)
{
    m_staleMark->setVisible(stale);
}

// The grid and the navigator can both change the same table, so they are switched together and
// given the same reason. The navigator exists only after bindCurve.
void TabAngles::setCurveWritable(bool writable, const QString& why)
{
    GridInerUskor->setWritable(writable, why);
    NavigatorMaxРезУгол->setWritable(writable, why);
}

QString TabAngles::title() const
{
    // The text is looked up in the context "TFormGlavn" rather than the one tr() would use in this
    // class; with plain tr() a translation stored under that context would not be found.
    return QCoreApplication::translate("TFormGlavn", "Расчёт углов, сил, моментов");
}

QAbstractButton* TabAngles::calculateButton() const
{
    return РасчитатьУгВар1;
}

QList<QAbstractItemView*> TabAngles::tables() const
{
    return {GridInerUskor};
}

QList<QChartView*> TabAngles::charts() const
{
    return {DBГрафик};
}
