#include "tabinput.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "angularvelocity.h"
#include "datasetfields.h"
#include "numericedit.h"
#include "pictures.h"
#include "widgets.h"

namespace {

// A fixed caption: as wide as its text, so that it stays inside the tab.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, int x, int y,
                    const QFont& font)
{
    QLabel* label = makeLabel(parent, name, text, x, y, font);
    label->adjustSize();
    return label;
}

QLabel* makePicture(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(geometry);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

} // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent) : QWidget(parent)
{
    m_box = new QGroupBox(caption, this);
    m_group = new QButtonGroup(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_box);
    auto* inner = new QVBoxLayout(m_box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], m_box);
        m_group->addButton(radio, i);
        inner->addWidget(radio);
    }
    if (!items.isEmpty())
        m_group->button(0)->setChecked(true);
    // Only a new selection is a click of the group; pressing the selected item again is none.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !m_settingFromCode)
            emit clicked();
    });
}

int TRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_group->button(index)) {
        m_settingFromCode = true;
        b->setChecked(true);
        m_settingFromCode = false;
    }
}

QRadioButton* TRadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

TabVvod::TabVvod(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Вар1Ввод"));
    // The tab's own font: captions, the scheme choice and the data-set controls.
    const QFont tabFont = pixelFont(16);
    setFont(tabFont);

    // Pictures first, so that the fields placed on them stay above them.
    // The scheme drawing keeps its own size; the stored start drawing is shown until a scheme is chosen.
    ImageВарРасч = makePicture(this, QStringLiteral("ImageВарРасч"), QRect(-1, 91, 647, 430));
    ImageВарРасч->setPixmap(picture(QStringLiteral("scheme_start"), QSize(647, 430)));
    Image3 = makePicture(this, QStringLiteral("Image3"), QRect(990, 3, 232, 133));
    Image3->setPixmap(picture(QStringLiteral("joint_torques"), QSize(232, 133)));
    Image5 = makePicture(this, QStringLiteral("Image5"), QRect(764, 134, 459, 403));
    Image5->setScaledContents(true);
    Image5->setPixmap(picture(QStringLiteral("force_scheme"), QSize(459, 403)));

    ВыборВарРасч = new TRadioGroup(
        tr("Выбор расчёта："),
        {tr("Объёмный угол в шарнире известен"), tr("Объёмный угол в шарнире НЕ известен")}, this);
    ВыборВарРасч->setObjectName(QStringLiteral("ВыборВарРасч"));
    ВыборВарРасч->setGeometry(6, 0, 430, 89);
    for (int i = 0; i < 2; ++i)
        ВыборВарРасч->item(i)->setCursor(Qt::PointingHandCursor);

    // Geometry of the installation, each field next to its lettering on the scheme drawing.
    auto onPicture = [this](TbsSkinNumericEdit*& field, const QString& name, int x, int y, int decimals) {
        field = makeNumeric(this, name, x, y, 49, 23, decimals);
    };
    onPicture(NE_Betta1_Вар1, QStringLiteral("NE_Betta1_Вар1"), 179, 140, 2);
    onPicture(NE_Betta2_Вар1, QStringLiteral("NE_Betta2_Вар1"), 454, 96, 2);
    onPicture(NE_Ls_Вар1, QStringLiteral("NE_Ls_Вар1"), 294, 127, 1);
    onPicture(NE_Ls_Вар2, QStringLiteral("NE_Ls_Вар2"), 358, 321, 1);
    onPicture(NE_Betv_Вар2, QStringLiteral("NE_Betv_Вар2"), 435, 134, 1);
    onPicture(NE_AltsA_Вар1, QStringLiteral("NE_AltsA_Вар1"), 8, 248, 1);
    onPicture(NE_AltsG_Вар1, QStringLiteral("NE_AltsG_Вар1"), 595, 209, 1);
    onPicture(NE_AltoA_Вар1, QStringLiteral("NE_AltoA_Вар1"), 8, 365, 1);
    onPicture(NE_AltoG_Вар1, QStringLiteral("NE_AltoG_Вар1"), 594, 452, 1);
    onPicture(NE_Ltopmax_Вар1, QStringLiteral("NE_Ltopmax_Вар1"), 211, 428, 1);
    onPicture(NE_Ltopmin_Вар1, QStringLiteral("NE_Ltopmin_Вар1"), 335, 461, 1);
    // Scheme 0 at start: the two measures of scheme 1 are not shown.
    NE_Ls_Вар2->hide();
    NE_Betv_Вар2->hide();

    // Shaft data: each field sits in the run of blanks of its caption (captions first, fields above).
    StaticText1 = makeCaption(this, QStringLiteral("StaticText1"), tr("Max частота вра，n =           min-1"),
                              666, 558, tabFont);
    StaticText2 = makeCaption(this, QStringLiteral("StaticText2"), tr("Диаметр сред. вала W =            m"),
                              666, 592, tabFont);
    StaticText3 = makeCaption(this, QStringLiteral("StaticText3"),
                              tr("Момент крутящий на валу =               Nm"), 666, 622, tabFont);
    StaticText6 =
        makeCaption(this, QStringLiteral("StaticText6"), tr("Коэф. трения   MU ="), 666, 653, tabFont);
    NE_nMax = makeNumeric(this, QStringLiteral("NE_nMax"), 845, 556, 52, 23, 1);
    NE_W = makeNumeric(this, QStringLiteral("NE_W"), 874, 590, 53, 23, 2);
    NE_M1 = makeNumeric(this, QStringLiteral("NE_M1"), 910, 620, 68, 23, 2);
    NE_MU = makeNumeric(this, QStringLiteral("NE_MU"), 839, 651, 49, 23, 2);

    // Bearing distances, in rows under the force scheme that letters them.
    struct Bearing {
        QLabel*& label;
        const char16_t* labelName;
        const char16_t* caption;
        TbsSkinNumericEdit*& field;
        const char16_t* fieldName;
    };
    const Bearing bearings[] = {
        {StaticText9, u"StaticText9", u"L =           m", NE_L, u"NE_L"},
        {StaticText10, u"StaticText10", u"a =           m", NE_a, u"NE_a"},
        {StaticText11, u"StaticText11", u"b =           m", NE_b, u"NE_b"},
        {StaticText12, u"StaticText12", u"e =           m", NE_e, u"NE_e"},
        {StaticText13, u"StaticText13", u"f =            m", NE_f, u"NE_f"},
    };
    int top = 545;
    for (const Bearing& b : bearings) {
        b.label = makeCaption(this, QString::fromUtf16(b.labelName), QString::fromUtf16(b.caption), 1059,
                              top + 2, tabFont);
        b.field = makeNumeric(this, QString::fromUtf16(b.fieldName), 1088, top, 49, 23, 3);
        top += 26;
    }

    // Interval of the driving angle for the velocity charts.
    GroupBox2 = new QGroupBox(tr("Выбор папаметров построения графиков скоростей и ускорений:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(23, 566, 586, 91);
    const QFont intervalFont = pixelFont(15);
    StaticText61 =
        makeCaption(GroupBox2, QStringLiteral("StaticText61"), tr("Интервал от"), 12, 31, intervalFont);
    StaticText62 = makeCaption(GroupBox2, QStringLiteral("StaticText62"), tr("до"), 196, 31, intervalFont);
    StaticText26 =
        makeCaption(GroupBox2, QStringLiteral("StaticText26"), tr("градусов"), 310, 31, intervalFont);
    StaticText59 = makeCaption(GroupBox2, QStringLiteral("StaticText59"), tr("Шаг"), 12, 62, intervalFont);
    StaticText27 =
        makeCaption(GroupBox2, QStringLiteral("StaticText27"), tr("градусов"), 196, 62, intervalFont);
    auto interval = [this](TbsSkinNumericEdit*& field, const QString& name, int x, int y) {
        field = makeNumeric(GroupBox2, name, x, y, 66, 23, -1);
        field->setAlignment(Qt::AlignCenter);
    };
    interval(NE_Al_от, QStringLiteral("NE_Al_от"), 118, 29);
    interval(NE_Al_до, QStringLiteral("NE_Al_до"), 232, 29);
    interval(NE_ШагУгла, QStringLiteral("NE_ШагУгла"), 118, 60);
    // A driving angle past one turn means nothing to the charts.
    NE_Al_до->setMinValue(0);
    NE_Al_до->setMaxValue(360);
    // The calculation's own defaults (0 to 180 degrees in steps of 5): a stored data set holds no
    // interval, so the command-line calculator runs the same.
    NE_Al_до->setValue(AngularVelocityInput{}.endAngleDeg);
    NE_ШагУгла->setValue(AngularVelocityInput{}.stepDeg);

    // Stored data sets, at the top right between the scheme choice and the joint drawing.
    StaticText24 =
        makeCaption(this, QStringLiteral("StaticText24"), tr("Выбор исходных данных:"), 548, 2, tabFont);
    ComboBox_Данные = new QComboBox(this);
    ComboBox_Данные->setObjectName(QStringLiteral("ComboBox_Данные"));
    ComboBox_Данные->setGeometry(548, 24, 438, 27);
    ComboBox_Данные->setFont(tabFont);
    ComboBox_Данные->setCursor(Qt::PointingHandCursor);
    ComboBox_Данные->setEditable(true);
    // The list's own text field is a child that the visual style gives the application's font:
    // it is told the tab's font itself.
    ComboBox_Данные->lineEdit()->setFont(tabFont);
    // Typing never adds an entry: the list holds the names stored in the database.
    ComboBox_Данные->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(ComboBox_Данные->model(), ComboBox_Данные);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ComboBox_Данные->setCompleter(completer);
    ComboBox_Данные->setCurrentIndex(-1);

    EditМодель = new QLineEdit(tr("Ввод исход. данных......"), this);
    EditМодель->setObjectName(QStringLiteral("EditМодель"));
    EditМодель->setGeometry(548, 56, 438, 27);
    EditМодель->setFont(tabFont);
    QPalette grey = EditМодель->palette();
    grey.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    EditМодель->setPalette(grey);
    // The window style may colour edits; the model name stays silver grey under it too.
    EditМодель->setStyleSheet(QStringLiteral("QLineEdit { color: #C0C0C0; }"));

    СохрВбазуИсхДанные = makeButton(this, QStringLiteral("СохрВбазуИсхДанные"),
                                    tr("Сохранение исходных данных"), 666, 88, 320, 43, tabFont);
    СохрВбазуИсхДанные->setToolTip(СохрВбазуИсхДанные->text());
    СохрВбазуИсхДанные->setIcon(QIcon(pictureIcon(QStringLiteral("icon_save"), 32)));
    СохрВбазуИсхДанные->setIconSize(QSize(32, 32));

    // The fields in the value columns' order; both tables name the same twenty columns (the input
    // tests check it).
    for (const DataSetColumn& c : kDataSetColumns) {
        const QString column = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        for (const DataSetField& f : kDataSetFields) {
            if (f.column == column)
                m_dataSetFields.append(findChild<TbsSkinNumericEdit*>(f.field.toString()));
        }
    }
    wireSignals();
}

void TabVvod::wireSignals()
{
    connect(ВыборВарРасч, &TRadioGroup::clicked, this, &TabVvod::schemeClicked);
    connect(NE_Betta1_Вар1, &TbsSkinNumericEdit::changed, this, &TabVvod::beta1Changed);
    // Every value a calculation reads: the data set's fields and the velocity interval.
    for (TbsSkinNumericEdit* f : findChildren<TbsSkinNumericEdit*>())
        connect(f, &TbsSkinNumericEdit::changed, this, &TabVvod::valuesEdited);
    connect(СохрВбазуИсхДанные, &QPushButton::clicked, this, &TabVvod::saveRequested);

    // The list's change event: once per change of its text, whether typed or picked. Picking an
    // entry with another text changes the text first (and the index is already the new one then),
    // so the index change that follows is only a change of its own when the text stayed the same.
    QComboBox* list = ComboBox_Данные;
    connect(list, &QComboBox::editTextChanged, this, [this, list](const QString& text) {
        m_lastText = text;
        m_lastIndex = list->currentIndex();
        emit dataSetChanged();
    });
    connect(list, &QComboBox::currentIndexChanged, this, [this, list](int index) {
        if (index == m_lastIndex && list->currentText() == m_lastText)
            return;
        m_lastText = list->currentText();
        m_lastIndex = index;
        emit dataSetChanged();
    });
}

int TabVvod::scheme() const
{
    return ВыборВарРасч->ItemIndex();
}

void TabVvod::showSchemeFields(bool measured)
{
    NE_Betta1_Вар1->setVisible(!measured);
    NE_Betta2_Вар1->setVisible(!measured);
    NE_Ls_Вар1->setVisible(!measured);
    NE_Ls_Вар2->setVisible(measured);
    NE_Betv_Вар2->setVisible(measured);
}

DataSetValues TabVvod::values() const
{
    DataSetValues v;
    for (std::size_t i = 0; i < kDataSetColumns.size(); ++i)
        v.*kDataSetColumns[i].value = m_dataSetFields.at(qsizetype(i))->Value();
    return v;
}

void TabVvod::showValue(std::size_t column, double value)
{
    m_dataSetFields.at(qsizetype(column))->setValue(value);
}

void TabVvod::showJointAngles(double beta1Deg, double beta2Deg)
{
    NE_Betta1_Вар1->setValue(beta1Deg);
    NE_Betta2_Вар1->setValue(beta2Deg);
}

double TabVvod::beta1Deg() const
{
    return NE_Betta1_Вар1->Value();
}

double TabVvod::nMaxPerMin() const
{
    return NE_nMax->Value();
}

TabVvod::VelocityInterval TabVvod::velocityInterval() const
{
    return {NE_Al_от->Value(), NE_Al_до->Value(), NE_ШагУгла->Value()};
}

namespace {

// A whole-degree field's value as an int; the interval fields hold whole numbers, and an absurd
// step typed by hand must not overflow the conversion.
int wholeDegrees(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return int(std::clamp(std::round(value), -limit, limit));
}

} // namespace

AngularVelocityInput TabVvod::velocityInput() const
{
    AngularVelocityInput in;
    in.beta1Deg = NE_Betta1_Вар1->Value();
    in.nPerMin = NE_nMax->Value();
    in.endAngleDeg = wholeDegrees(NE_Al_до->Value());
    in.stepDeg = wholeDegrees(NE_ШагУгла->Value());
    return in;
}

bool TabVvod::dataSetChosen() const
{
    return ComboBox_Данные->currentIndex() != -1;
}

QString TabVvod::dataSetText() const
{
    return ComboBox_Данные->currentText();
}

void TabVvod::fillDataSets(const QStringList& names, const QString& editText)
{
    const QSignalBlocker quiet(ComboBox_Данные);
    ComboBox_Данные->clear();
    ComboBox_Данные->addItems(names);
    ComboBox_Данные->setCurrentIndex(-1);
    ComboBox_Данные->setEditText(editText);
    // The entries moved: the loaded set is known by its text from now on.
    m_loadedIndex = -1;
}

void TabVvod::keepLoadedDataSet()
{
    m_loadedText = ComboBox_Данные->currentText();
    m_loadedIndex = ComboBox_Данные->currentIndex();
}

void TabVvod::showLoadedDataSet()
{
    const QSignalBlocker quiet(ComboBox_Данные);
    ComboBox_Данные->setCurrentIndex(m_loadedIndex < ComboBox_Данные->count() ? m_loadedIndex : -1);
    ComboBox_Данные->setEditText(m_loadedText);
    // A pick that failed may still announce its index: it is now the list's own, no change.
    m_lastText = m_loadedText;
    m_lastIndex = ComboBox_Данные->currentIndex();
}

QString TabVvod::modelName() const
{
    return EditМодель->text();
}

void TabVvod::setModelName(const QString& name)
{
    EditМодель->setText(name);
}

bool TabVvod::loadSchemePicture(const QString& path, QString* error, const QString& drawing)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = tr("Не удалось загрузить рисунок \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), reader.errorString());
        return false;
    }
    // The file decides whether the scheme can be shown; an English run shows the drawing's English copy.
    const QPixmap english = drawing.isEmpty() ? QPixmap() : englishPicture(drawing, image.size());
    ImageВарРасч->setPixmap(english.isNull() ? QPixmap::fromImage(image) : english);
    return true;
}

void TabVvod::setSaveAllowed(bool allowed, const QString& why)
{
    if (!СохрВбазуИсхДанные->property("ownToolTip").isValid())
        СохрВбазуИсхДанные->setProperty("ownToolTip", СохрВбазуИсхДанные->toolTip());
    СохрВбазуИсхДанные->setEnabled(allowed);
    СохрВбазуИсхДанные->setToolTip(allowed ? СохрВбазуИсхДанные->property("ownToolTip").toString() : why);
}
