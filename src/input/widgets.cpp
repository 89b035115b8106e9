#include "widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "numericedit.h"

QFont pixelFont(int pixels, bool bold, const QString& family)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Bold Tahoma is the regular face emboldened (see installFonts): its letters are as wide as
    // the regular ones, narrower than Tahoma Bold's, and the runs of blanks that hold the fields
    // inside captions would shrink under them. The gaps are widened to Tahoma Bold's advances, the
    // same for every letter so the spacing stays even: 6.8 % of the size per letter, and a blank
    // 1.9 % of the size narrower than a regular one.
    if (bold && QFontInfo(f).family() == QLatin1String("Tahoma")) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.068 * pixels);
        f.setWordSpacing(-(0.068 + 0.019) * pixels);
    }
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    // Captions grow with their text: leave room for longer results, and let clicks reach the
    // fields that sit inside a caption's run of blanks.
    label->resize(std::max(label->width(), 640), label->height());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

QLabel* makeStaleMark(QWidget* parent, const QRect& r, const QString& text)
{
    auto* mark = new QLabel(text.isEmpty() ? QCoreApplication::translate(
                                "StaleMark", "Исходные данные изменены после расчёта: нажмите «Расчитать».")
                                           : text,
                            parent);
    mark->setObjectName(QStringLiteral("РезультатыУстарели"));
    mark->setFont(pixelFont(13));
    mark->setWordWrap(true);
    mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mark->setGeometry(r);
    QPalette red = mark->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    mark->setPalette(red);
    mark->hide();
    return mark;
}

void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

TbsSkinNumericEdit* makeNumeric(QWidget* parent, const QString& name, int x, int y, int w, int h,
                                int decimals)
{
    auto* edit = new TbsSkinNumericEdit(parent);
    edit->setObjectName(name);
    edit->setFont(pixelFont(15, true, QStringLiteral("Times New Roman")));
    if (decimals < 0) {
        edit->setValueType(TbsSkinNumericEdit::ValueType::vtInteger);
    } else {
        edit->setDecimal(decimals);
    }
    edit->setValue(0);
    edit->setGeometry(x, y, w, h);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                        const QFont& font)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setGeometry(x, y, w, h);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
