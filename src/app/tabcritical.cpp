/*
 * Lays out the page for the critical speed of a shaft: five input fields, two result fields, a
 * sentence with the share and a diagram. The page does not calculate; its buttons raise
 * calculateRequested and clearRequested, and the receiver is expected to read input() and to
 * answer through showResult(), clearFields() and markStale(). Edits of the inputs are passed on as
 * inputEdited.
 */
#include "tabcritical.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "localefmt.h"
#include "numericedit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

void setTextColor(QWidget* w, const QColor& color)
{
    // A style sheet of its own, so that the window's visual style cannot override the colour.
    w->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

} // namespace

TabCritical::TabCritical(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("РасчКритЧастКард"));

    // Captions first: each leaves free width to its right, and the fields must lie above it.
    const QFont captionFont = pixelFont(15);
    // The text is translated here, at run time, from a plain pointer. That is why literals are
    // wrapped in QT_TR_NOOP at the call: the wrapper marks them for the translation tools, and a
    // caption without an entry appears as written.
    auto caption = [&](const char* name, const char* text, int x, int y) {
        return makeLabel(this, QString::fromUtf8(name), tr(text), x, y, captionFont);
    };
    // The Latin captions are the window's own; an English window spells them out.
    StaticText63 = caption("StaticText63", QT_TR_NOOP("n  max engin="), 7, 10);
    StaticText64 = caption("StaticText64", "min-1", 189, 11);
    StaticText69 = caption("StaticText69", "i max gearbox=", 7, 38);
    StaticText70 = caption("StaticText70", "D=", 5, 67);
    StaticText71 = caption("StaticText71", QT_TR_NOOP("sm"), 104, 67);
    StaticText65 = caption("StaticText65", "d=", 254, 10);
    StaticText66 = caption("StaticText66", QT_TR_NOOP("sm"), 350, 10);
    StaticText68 = caption("StaticText68", "L=", 254, 41);
    StaticText67 = caption("StaticText67", QT_TR_NOOP("sm"), 351, 41);
    StaticText72 = caption("StaticText72", "n =", 5, 155);
    // Stands in until the first run; showResult() replaces the whole sentence, and the green set
    // below stays because just the text changes.
    Резуль = caption("Резуль", QT_TR_NOOP("min-1 это 0% от n cr"), 106, 155);
    StaticText75 = caption("StaticText75", QT_TR_NOOP("（допускается не более 80%）"), 103, 184);
    nКритич = caption("nКритич", "n  cr=", 5, 211);
    StaticText74 = caption("StaticText74", QT_TR_NOOP("об/мин"), 163, 211);
    for (QLabel* green : {StaticText72, Резуль, nКритич, StaticText74})
        setTextColor(green, kGreen);
    setTextColor(StaticText75, kRed);

    // The hint is translated here like the captions. Starting values are set before the
    // connections further down exist, so they do not count as edits.
    auto field = [&](const char* name, int x, int y, int w, int decimals, double start, const char* hint,
                     const QColor& color) {
        TbsSkinNumericEdit* f = makeNumeric(this, QString::fromUtf8(name), x, y, w, 23, decimals);
        f->setAlignment(Qt::AlignCenter);
        f->setToolTip(tr(hint));
        setTextColor(f, color);
        f->setValue(start);
        return f;
    };
    const QColor black(Qt::black);
    НЕ_Двиг = field("НЕ_Двиг", 114, 11, 66, 1, 3307, QT_TR_NOOP("引擎速度"), black);
    НЕ_i_КПП = field("НЕ_i_КПП", 131, 38, 66, 3, 0.65, QT_TR_NOOP("變速箱比"), black);
    // Sizes are in centimetres, as input() hands them on: 8.9 outside and 8.2 inside leave a wall
    // of 0.35.
    Диам_наруж_вала = field("Диам_наруж_вала", 32, 66, 66, 2, 8.9, QT_TR_NOOP("軸管外徑"), black);
    Диам_внутр_вала = field("Диам_внутр_вала", 278, 10, 68, 1, 8.2, QT_TR_NOOP("軸管內徑"), black);
    Длина_на_схеме = field("Длина_на_схеме", 279, 41, 68, 1, 40, QT_TR_NOOP("計算長度見圖表"), black);
    НЕ_кард_вала = field("НЕ_кард_вала", 35, 155, 66, 1, 0, QT_TR_NOOP("軸速"), kGreen);
    НЕ_критич_вала = field("НЕ_критич_вала", 53, 211, 108, 1, 0, QT_TR_NOOP("軸臨界頻率"), kGreen);

    const QFont buttonFont = pixelFont(16);
    SpeedButton4 =
        makeButton(this, QStringLiteral("SpeedButton4"), tr("0 Обнулить"), 470, 11, 117, 33, buttonFont);
    SpeedButton4->setToolTip(tr("Обнулить"));
    Rash_Kritih_chastotu = makeButton(this, QStringLiteral("Rash_Kritih_chastotu"), tr("Расчитать"), 153, 107,
                                      143, 42, buttonFont);
    Rash_Kritih_chastotu->setToolTip(tr("Расчитать"));
    Rash_Kritih_chastotu->setIcon(QIcon(pictureIcon(QStringLiteral("icon_calc"), 24)));
    Rash_Kritih_chastotu->setIconSize(QSize(24, 24));

    Image16 = new QLabel(this);
    Image16->setObjectName(QStringLiteral("Image16"));
    Image16->setGeometry(422, 82, 751, 509);
    // Stretches the pixmap to the label should its size differ from the 751 × 509 asked for.
    Image16->setScaledContents(true);
    Image16->setPixmap(picture(QStringLiteral("critical_scheme"), QSize(751, 509)));

    connect(Rash_Kritih_chastotu, &QPushButton::clicked, this, &TabCritical::calculateRequested);
    connect(SpeedButton4, &QPushButton::clicked, this, &TabCritical::clearRequested);
    // Connects the five inputs and leaves out the two result fields; otherwise the figures written
    // by showResult() could be reported as edits by the user.
    for (TbsSkinNumericEdit* f : {НЕ_Двиг, НЕ_i_КПП, Диам_наруж_вала, Диам_внутр_вала, Длина_на_схеме})
        connect(f, &TbsSkinNumericEdit::changed, this, &TabCritical::inputEdited);
    m_staleMark = makeStaleMark(this, QRect(5, 295, 410, 44));
}

// Switches the note alone; the outdated figures remain readable.
void TabCritical::markStale(bool stale)
{
    m_staleMark->setVisible(stale);
}

// Passes the fields on without conversion or checks, so after clearFields() all five values are
// zero and the calculation has to cope with that.
CriticalSpeedInput TabCritical::input() const
{
    CriticalSpeedInput in;
    in.nePerMin = НЕ_Двиг->Value();
    in.gearRatio = НЕ_i_КПП->Value();
    in.outerDiameterCm = Диам_наруж_вала->Value();
    in.innerDiameterCm = Диам_внутр_вала->Value();
    in.lengthCm = Длина_на_схеме->Value();
    return in;
}

// Writes the shaft speed, the critical speed and the share of the first in the second as they come
// in the result; nothing is worked out here.
void TabCritical::showResult(const CriticalSpeedResult& r)
{
    НЕ_кард_вала->setValue(r.n);
    НЕ_критич_вала->setValue(r.ncr);
    Резуль->setText(tr("min-1;   Это %1 %  от  n cr.").arg(fmtGeneral(r.sharePercent, 3)));
}

// Sets inputs and results to zero and does not bring back the starting values such as 3307 and
// 0.65.
void TabCritical::clearFields()
{
    for (TbsSkinNumericEdit* field :
         {НЕ_Двиг, НЕ_i_КПП, Диам_наруж_вала, Диам_внутр_вала, Длина_на_схеме, НЕ_кард_вала, НЕ_критич_вала})
        field->setValue(0);
}

QString TabCritical::title() const
{
    // Looked up under the context "TFormGlavn" and not through tr(), which would search under this
    // class's own name and miss an entry filed there.
    return QCoreApplication::translate("TFormGlavn", "Расчёт критической частоты карданного вала");
}

QAbstractButton* TabCritical::calculateButton() const
{
    return Rash_Kritih_chastotu;
}
