// The tab "Ввод данных": its controls at start, the measurement scheme choice, and loading and
// saving stored data sets through the list, the model name and the save button.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "database.h"
#include "datasetfields.h"
#include "language.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "support/near.h"
#include "tabinput.h"
#include "testsupport.h"

namespace {

// The twenty value columns of a data set and their fields, in the order of Tab_Dannye's design
// (written out here on their own, so that a wrong pair in the program's table shows up).
const QList<QPair<QString, QString>> kPairs = {
    {"n_eng", "NE_nMax"},
    {"W", "NE_W"},
    {"M1_eng", "NE_M1"},
    {"MU", "NE_MU"},
    {"L", "NE_L"},
    {"a", "NE_a"},
    {"b", "NE_b"},
    {"e", "NE_e"},
    {"f", "NE_f"},
    {"Aaxv", "NE_AltsA_Вар1"},
    {"Agev", "NE_AltsG_Вар1"},
    {"Aaxg", "NE_AltoA_Вар1"},
    {"Ageg", "NE_AltoG_Вар1"},
    {"Lbag", "NE_Ltopmax_Вар1"},
    {"Lbgeg", "NE_Ltopmin_Вар1"},
    {"Lsвар1", "NE_Ls_Вар1"},
    {"Lsвар2", "NE_Ls_Вар2"},
    {"Betv", "NE_Betv_Вар2"},
    {"Betta1", "NE_Betta1_Вар1"},
    {"Betta2", "NE_Betta2_Вар1"},
};

const QStringList kSchemeOneLabels = {"Bv1", "Bv2", "Bh1", "Bh2", "SolidAngleBa", "SolidAngleBg"};
const QString kPrompt = QStringLiteral("Ввод исход. данных......");
const QString kPartial = QStringLiteral("Схема замеров частичная.jpg");
const QString kFull = QStringLiteral("Схема замеров полная.jpg");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A data set row named `model` whose k-th column (k = 1..20) holds base + k.
// A column's name in a statement: plain names unquoted, so that a server (which folds them to lower
// case) finds them too; the others quoted as created.
QString columnSql(const QString& name)
{
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; });
    return plain ? name : QLatin1Char('"') + name + QLatin1Char('"');
}

QString insertRow(const QString& model, int base)
{
    QStringList columns{QStringLiteral("Model")};
    QStringList values{QStringLiteral("'%1'").arg(model)};
    for (int k = 1; k <= kPairs.size(); ++k) {
        columns << columnSql(kPairs[k - 1].first);
        values << QString::number(base + k);
    }
    return QStringLiteral("INSERT INTO Tab_Dannye (%1) VALUES (%2)").arg(columns.join(','), values.join(','));
}

TbsSkinNumericEdit* field(const TFormGlavn& w, const QString& name)
{
    auto* f = w.findChild<TbsSkinNumericEdit*>(name);
    if (!f)
        qFatal("no field %s", qPrintable(name));
    return f;
}

QLabel* anglesLabel(const TFormGlavn& w, const QString& name)
{
    auto* label = w.findChild<QWidget*>(QStringLiteral("Вар1РасчУглСилМомент"))->findChild<QLabel*>(name);
    if (!label)
        qFatal("no label %s on the angles tab", qPrintable(name));
    return label;
}

// How many of the six scheme-1 labels are not hidden.
int shownSchemeOneLabels(const TFormGlavn& w)
{
    int shown = 0;
    for (const QString& name : kSchemeOneLabels)
        shown += anglesLabel(w, name)->isHidden() ? 0 : 1;
    return shown;
}

QImage shownPicture(const TFormGlavn& w)
{
    return w.findChild<QLabel*>(QStringLiteral("ImageВарРасч"))
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const RuntimeFolder& folder, const QString& name)
{
    return QImage(folder.path() + QStringLiteral("/Data/") + name).convertToFormat(QImage::Format_RGB32);
}

// A user's click on an item of the scheme choice.
void chooseScheme(TFormGlavn& w, int index)
{
    w.findChild<TRadioGroup*>(QStringLiteral("ВыборВарРасч"))->item(index)->click();
}

// Makes the row named `model` the current row of the data-set query (the row marked in the grid).
void markRow(TFormGlavn& w, const QString& model)
{
    RecordSet& rs = w.data().dataSets();
    for (int r = 1; r <= rs.RecordCount(); ++r) {
        rs.setRecNo(r);
        if (rs.asString(QStringLiteral("Model")) == model)
            return;
    }
    qFatal("no data set %s", qPrintable(model));
}

QString errorMessage(const RuntimeFolder& folder)
{
    return QStringLiteral("Ошибка.\rНе найден файл базы: ")
           + QDir::toNativeSeparators(folder.path() + QStringLiteral("/Data/DB_KardVal.mdb."));
}

// Reads the database file on a connection of its own, as another program would see it.
struct FileReader {
    explicit FileReader(const RuntimeFolder& folder) { folder.openDatabase(db); }
    int rows(const QString& model = QString())
    {
        if (model.isNull())
            return db.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye")).toInt();
        return db.scalar(QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE Model = ?"), {model}).toInt();
    }
    Database db;
};

} // namespace

class TestInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void startState();
    void captions_data();
    void captions();
    void startTexts_data();
    void startTexts();
    void intervalBounds_data();
    void intervalBounds();
    void layoutStaysInsideTheTab();
    void schemeSwitchBothWays();
    void missingSchemePicture_data();
    void missingSchemePicture();
    void englishSchemeDrawing_data();
    void englishSchemeDrawing();
    void typedTheOtherLanguagesWay_data();
    void typedTheOtherLanguagesWay();
    void load_data();
    void load();
    void loadKeepsTheFullValue();
    void dataSetValuesFollowTheFields();
    void loadError_data();
    void loadError();
    void save_data();
    void save();
    void saveUnderStoredName_data();
    void saveUnderStoredName();
};

void TestInput::startState()
{
    RuntimeFolder folder;
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QCOMPARE(w.findChild<TRadioGroup*>(QStringLiteral("ВыборВарРасч"))->ItemIndex(), 0);
    for (const char* name :
         {"NE_Betta1_Вар1", "NE_Betta2_Вар1", "NE_Ls_Вар1", "NE_AltsA_Вар1", "NE_Ltopmin_Вар1"})
        QVERIFY2(!field(w, QString::fromUtf8(name))->isHidden(), name);
    for (const char* name : {"NE_Ls_Вар2", "NE_Betv_Вар2"})
        QVERIFY2(field(w, QString::fromUtf8(name))->isHidden(), name);
    QCOMPARE(shownSchemeOneLabels(w), 0);

    // The stored start drawing, not the file of scheme 0.
    const QImage start = shownPicture(w);
    QVERIFY(!start.isNull());
    QVERIFY(start != fileImage(folder, kPartial));

    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    QVERIFY(list->isEditable());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("EditМодель"))->text(), kPrompt);
    QVERIFY(fx.messages->messages.isEmpty());
}

void TestInput::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Texts as the form carries them: a full-width comma "，" (U+FF0C) and colon "：" (U+FF1A),
    // and the runs of blanks the fields sit in, counted by hand.
    QTest::newRow("n") << "StaticText1" << QStringLiteral("Max частота вра\uFF0Cn =") + blanks(11) + "min-1";
    QTest::newRow("W") << "StaticText2"
                       << "Диаметр сред. вала W =" + blanks(12) + "m";
    QTest::newRow("M1") << "StaticText3"
                        << "Момент крутящий на валу =" + blanks(15) + "Nm";
    QTest::newRow("MU") << "StaticText6"
                        << "Коэф. трения" + blanks(3) + "MU =";
    QTest::newRow("L") << "StaticText9"
                       << "L =" + blanks(11) + "m";
    QTest::newRow("a") << "StaticText10"
                       << "a =" + blanks(11) + "m";
    QTest::newRow("b") << "StaticText11"
                       << "b =" + blanks(11) + "m";
    QTest::newRow("e") << "StaticText12"
                       << "e =" + blanks(11) + "m";
    QTest::newRow("f") << "StaticText13"
                       << "f =" + blanks(12) + "m";
    QTest::newRow("from") << "StaticText61"
                          << "Интервал от";
    QTest::newRow("to") << "StaticText62"
                        << "до";
    QTest::newRow("deg 1") << "StaticText26"
                           << "градусов";
    QTest::newRow("step") << "StaticText59"
                          << "Шаг";
    QTest::newRow("deg 2") << "StaticText27"
                           << "градусов";
    QTest::newRow("list") << "StaticText24"
                          << "Выбор исходных данных:";
    QTest::newRow("interval box") << "GroupBox2"
                                  << "Выбор папаметров построения графиков скоростей и ускорений:";
    QTest::newRow("scheme box") << "ВыборВарРасч" << QStringLiteral("Выбор расчёта\uFF1A");
    QTest::newRow("scheme 0") << "item0"
                              << "Объёмный угол в шарнире известен";
    QTest::newRow("scheme 1") << "item1"
                              << "Объёмный угол в шарнире НЕ известен";
    QTest::newRow("save") << "СохрВбазуИсхДанные"
                          << "Сохранение исходных данных";
}

void TestInput::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    auto* tab = fx.window->findChild<QWidget*>(QStringLiteral("Вар1Ввод"));
    auto* scheme = tab->findChild<TRadioGroup*>(QStringLiteral("ВыборВарРасч"));
    QString text;
    if (name.startsWith(QLatin1String("item")))
        text = scheme->item(name.right(1).toInt())->text();
    else if (auto* label = tab->findChild<QLabel*>(name))
        text = label->text();
    else if (auto* box = tab->findChild<QGroupBox*>(name))
        text = box->title();
    else if (name == QStringLiteral("ВыборВарРасч"))
        text = scheme->findChild<QGroupBox*>()->title();
    else if (auto* button = tab->findChild<QPushButton*>(name)) {
        text = button->text();
        QCOMPARE(button->toolTip(), caption);
    }
    QCOMPARE(text, caption);
}

void TestInput::startTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Zero in the Russian locale with the field's decimals; the interval fields are whole numbers.
    QTest::newRow("Betta1, 2 decimals") << "NE_Betta1_Вар1"
                                        << "0,00" << 0.0;
    QTest::newRow("Ls scheme 0, 1 decimal") << "NE_Ls_Вар1"
                                            << "0,0" << 0.0;
    QTest::newRow("Betv, hidden") << "NE_Betv_Вар2"
                                  << "0,0" << 0.0;
    QTest::newRow("n max") << "NE_nMax"
                           << "0,0" << 0.0;
    QTest::newRow("MU") << "NE_MU"
                        << "0,00" << 0.0;
    QTest::newRow("L, 3 decimals") << "NE_L"
                                   << "0,000" << 0.0;
    QTest::newRow("f") << "NE_f"
                       << "0,000" << 0.0;
    QTest::newRow("interval from") << "NE_Al_от"
                                   << "0" << 0.0;
    QTest::newRow("interval to") << "NE_Al_до"
                                 << "180" << 180.0;
    QTest::newRow("step") << "NE_ШагУгла"
                          << "5" << 5.0;
}

void TestInput::startTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(double, value);
    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TbsSkinNumericEdit* f = field(*fx.window, name);
    QCOMPARE(f->text(), text);
    QCOMPARE(f->Value(), value);
}

void TestInput::intervalBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("expected");
    // Only the end of the interval is bounded, to one turn (0..360 degrees).
    QTest::newRow("to above a turn") << "NE_Al_до" << 400.0 << 360.0;
    QTest::newRow("to below zero") << "NE_Al_до" << -5.0 << 0.0;
    QTest::newRow("to inside") << "NE_Al_до" << 90.0 << 90.0;
    QTest::newRow("from unbounded") << "NE_Al_от" << -400.0 << -400.0;
    QTest::newRow("step unbounded") << "NE_ШагУгла" << 1000.0 << 1000.0;
}

void TestInput::intervalBounds()
{
    QFETCH(QString, name);
    QFETCH(double, set);
    QFETCH(double, expected);
    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TbsSkinNumericEdit* f = field(*fx.window, name);
    QCOMPARE(f->valueType(), TbsSkinNumericEdit::ValueType::vtInteger);
    f->setValue(set);
    QCOMPARE(f->Value(), expected);
    // Typed text follows the same bounds.
    f->clear();
    QTest::keyClicks(f, QString::number(int(set)));
    QCOMPARE(f->Value(), expected);
}

void TestInput::layoutStaysInsideTheTab()
{
    RuntimeFolder folder;
    WindowFixture fx(folder);
    QVERIFY(fx.connectDatabase());
    fx.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
    auto* tab = fx.window->findChild<QWidget*>(QStringLiteral("Вар1Ввод"));
    // The scheme drawing starts one pixel left of the page, as the form lays it out.
    const QRect page = tab->rect().adjusted(-1, 0, 0, 0);
    for (QWidget* child : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(page.contains(child->geometry()), qPrintable(child->objectName()));
    // The data-set controls lie in the free corner, clear of the three pictures and the scheme choice.
    const QStringList pictures{"ImageВарРасч", "Image3", "Image5", "ВыборВарРасч"};
    for (const char* name : {"StaticText24", "ComboBox_Данные", "EditМодель", "СохрВбазуИсхДанные"}) {
        const QRect r = tab->findChild<QWidget*>(QString::fromUtf8(name))->geometry();
        for (const QString& picture : pictures)
            QVERIFY2(!r.intersects(tab->findChild<QWidget*>(picture)->geometry()),
                     qPrintable(QString::fromUtf8(name) + " / " + picture));
    }
}

void TestInput::schemeSwitchBothWays()
{
    RuntimeFolder folder;
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    field(w, "NE_Betta1_Вар1")->setValue(12.34);
    field(w, "NE_Ls_Вар2")->setValue(777.7);
    const QImage start = shownPicture(w);

    chooseScheme(w, 1);
    QCOMPARE(w.findChild<TRadioGroup*>(QStringLiteral("ВыборВарРасч"))->ItemIndex(), 1);
    for (const char* name : {"NE_Betta1_Вар1", "NE_Betta2_Вар1", "NE_Ls_Вар1"})
        QVERIFY2(field(w, QString::fromUtf8(name))->isHidden(), name);
    for (const char* name : {"NE_Ls_Вар2", "NE_Betv_Вар2", "NE_AltsA_Вар1"})
        QVERIFY2(!field(w, QString::fromUtf8(name))->isHidden(), name);
    QCOMPARE(shownSchemeOneLabels(w), 6);
    QCOMPARE(shownPicture(w), fileImage(folder, kFull));
    QVERIFY(shownPicture(w) != start);

    chooseScheme(w, 0);
    for (const char* name : {"NE_Betta1_Вар1", "NE_Betta2_Вар1", "NE_Ls_Вар1"})
        QVERIFY2(!field(w, QString::fromUtf8(name))->isHidden(), name);
    for (const char* name : {"NE_Ls_Вар2", "NE_Betv_Вар2"})
        QVERIFY2(field(w, QString::fromUtf8(name))->isHidden(), name);
    QCOMPARE(shownSchemeOneLabels(w), 0);
    QCOMPARE(shownPicture(w), fileImage(folder, kPartial));
    // Hidden fields kept their values both ways.
    QCOMPARE(field(w, "NE_Betta1_Вар1")->Value(), 12.34);
    QCOMPARE(field(w, "NE_Ls_Вар2")->Value(), 777.7);
    QVERIFY(fx.messages->messages.isEmpty());
}

void TestInput::missingSchemePicture_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("before"); // scheme chosen first (-1: none, the start state)
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("schemeOneFields");
    QTest::addColumn<int>("labelsShown");
    QTest::newRow("full drawing missing, from start") << kFull << -1 << 1 << true << 0;
    QTest::newRow("partial drawing missing, from scheme 1") << kPartial << 1 << 0 << false << 6;
}

void TestInput::missingSchemePicture()
{
    QFETCH(QString, missing);
    QFETCH(int, before);
    QFETCH(int, chosen);
    QFETCH(bool, schemeOneFields);
    QFETCH(int, labelsShown);
    RuntimeFolder folder;
    QVERIFY(QFile::remove(folder.path() + QStringLiteral("/Data/") + missing));
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    if (before >= 0)
        chooseScheme(w, before);
    const QImage previous = shownPicture(w);
    QVERIFY(fx.messages->messages.isEmpty());

    chooseScheme(w, chosen);
    QCOMPARE(fx.messages->messages.size(), 1);
    QCOMPARE(fx.messages->messages[0].type, MessageService::Type::Error);
    QVERIFY2(
        fx.messages->messages[0].text.contains(QDir::toNativeSeparators(folder.path() + "/Data/" + missing)),
        qPrintable(fx.messages->messages[0].text));
    // The fields have switched already; the drawing and the labels stay as they were.
    QCOMPARE(field(w, "NE_Betta1_Вар1")->isHidden(), schemeOneFields);
    QCOMPARE(field(w, "NE_Ls_Вар1")->isHidden(), schemeOneFields);
    QCOMPARE(field(w, "NE_Betv_Вар2")->isHidden(), !schemeOneFields);
    QCOMPARE(shownPicture(w), previous);
    QCOMPARE(shownSchemeOneLabels(w), labelsShown);
}

void TestInput::englishSchemeDrawing_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("scheme 0, partial measures") << 0 << kPartial << "scheme_partial";
    QTest::newRow("scheme 1, full measures") << 1 << kFull << "scheme_full";
}

// An English run shows the scheme drawing's English copy (the same drawing, its words in English)
// in place of the stored file's Russian words, at the stored drawing's size.
void TestInput::englishSchemeDrawing()
{
    QFETCH(int, scheme);
    QFETCH(QString, file);
    QFETCH(QString, drawing);
    QVERIFY(lang::apply(lang::Language::English));
    const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
    RuntimeFolder folder;
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    chooseScheme(w, 1 - scheme);
    chooseScheme(w, scheme);
    QVERIFY(fx.messages->messages.isEmpty());

    // The English copy from the sources, drawn as the window draws its pictures.
    const QImage stored = fileImage(folder, file);
    QImage english(stored.size(), QImage::Format_ARGB32_Premultiplied);
    english.fill(Qt::transparent);
    {
        QSvgRenderer svg(QStringLiteral(KARDVAL_SOURCE_DIR "/data/pictures/en/%1.svg").arg(drawing));
        QVERIFY(svg.isValid());
        QPainter painter(&english);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&painter);
    }
    QCOMPARE(shownPicture(w), english.convertToFormat(QImage::Format_RGB32));
    QVERIFY(shownPicture(w) != stored);
}

// What an engineer types in the window, in either language, with the other language's habits: the
// other decimal separator means the decimal separator, group separators count in threes, and a text
// that could mean either ("1,980" in English) or a fraction in a whole-number field is refused with
// the field marked and its value as before; a number is never multiplied silently.
void TestInput::typedTheOtherLanguagesWay_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value"); // after Return; 450 and 5 are the fields' values before
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    // clang-format off
    QTest::newRow("en, torque 3000,5") << true << "NE_M1" << "3000,5" << 3000.5 << "3000.50" << false;
    QTest::newRow("en, torque 3014,39") << true << "NE_M1" << "3014,39" << 3014.39 << "3014.39" << false;
    QTest::newRow("en, torque 3,000.5 grouped") << true << "NE_M1" << "3,000.5" << 3000.5 << "3000.50" << false;
    QTest::newRow("en, torque 1,980 either way") << true << "NE_M1" << "1,980" << 450.0 << "450.00" << true;
    QTest::newRow("en, torque 12,34,5 badly grouped") << true << "NE_M1" << "12,34,5" << 450.0 << "450.00" << true;
    QTest::newRow("en, step 1,000 grouped") << true << "NE_ШагУгла" << "1,000" << 1000.0 << "1000" << false;
    QTest::newRow("en, step 2.5 is no whole number") << true << "NE_ШагУгла" << "2.5" << 5.0 << "5" << true;
    QTest::newRow("ru, torque 3014.39") << false << "NE_M1" << "3014.39" << 3014.39 << "3014,39" << false;
    QTest::newRow("ru, torque 3 000,5 grouped") << false << "NE_M1" << "3 000,5" << 3000.5 << "3000,50" << false;
    QTest::newRow("ru, torque 30 00 badly grouped") << false << "NE_M1" << "30 00" << 450.0 << "450,00" << true;
    QTest::newRow("ru, step 2,5 is no whole number") << false << "NE_ШагУгла" << "2,5" << 5.0 << "5" << true;
    // clang-format on
}

void TestInput::typedTheOtherLanguagesWay()
{
    QFETCH(bool, english);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    QVERIFY(lang::apply(english ? lang::Language::English : lang::Language::Russian));
    const auto russian = qScopeGuard([] { (void)lang::apply(lang::Language::Russian); });
    RuntimeFolder folder;
    WindowFixture fx(folder);
    fx.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
    auto* f = named<TbsSkinNumericEdit>(fx.window->page<TabVvod>(), field);
    f->setValue(field == QLatin1String("NE_M1") ? 450 : 5);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, keys);
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE_NEAR(f->Value(), value, 1e-9);
    QCOMPARE(f->text(), shown);
    QCOMPARE(!f->refusal().isEmpty(), refused);
    QCOMPARE(f->property("refused").toBool(), refused);
    if (refused) {
        QVERIFY(f->toolTip().contains(keys));
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QStringLiteral("7"));
        QVERIFY(f->refusal().isEmpty()); // the next entry takes the mark away
        QCOMPARE(f->Value(), 7.0);
    }
}

void TestInput::load_data()
{
    QTest::addColumn<QString>("marked");    // the row marked in the grid before the list changes
    QTest::addColumn<int>("pick");          // entry picked from the list (-1: the text is typed)
    QTest::addColumn<QString>("typed");     // with a pick: typed before the row is marked
    QTest::addColumn<bool>("emptyNameRow"); // a data set with an empty name exists
    QTest::addColumn<QString>("expected");  // the data set whose values are loaded

    // Rows in name order: ["" ,] Альфа, the seeded sets (В.., Г.., Л..), Нули, Тест.
    QTest::newRow("entry picked") << "Альфа" << 1 << QString() << false << "Тест";
    // The whole name typed first: picking its entry then changes the index but not the text.
    QTest::newRow("name typed in full, then picked") << "Альфа" << 1 << "Тест" << false << "Тест";
    QTest::newRow("prefix, mixed case") << "Альфа" << -1 << "тЕс" << false << "Тест";
    QTest::newRow("whole name, lower case") << "Тест" << -1 << "альфа" << false << "Альфа";
    QTest::newRow("no name begins with it") << "Альфа" << -1 << "Ж" << false << "Альфа";
    QTest::newRow("emptied text, empty name stored") << "Тест" << -1 << "" << true << "";
    QTest::newRow("emptied text, no empty name") << "Альфа" << -1 << "" << false << "Альфа";
    QTest::newRow("empty cells load 0") << "Тест" << -1 << "НУЛ" << false << "Нули";
}

void TestInput::load()
{
    QFETCH(QString, marked);
    QFETCH(int, pick);
    QFETCH(QString, typed);
    QFETCH(bool, emptyNameRow);
    QFETCH(QString, expected);

    // Values: Тест column k = k, Альфа 100 + k, the empty name 200 + k, Нули all cells empty.
    const QMap<QString, int> base{{"Тест", 0}, {"Альфа", 100}, {"", 200}};
    RuntimeFolder folder;
    QStringList rows{insertRow("Тест", 0), insertRow("Альфа", 100),
                     QStringLiteral("INSERT INTO Tab_Dannye (Model) VALUES ('Нули')")};
    if (emptyNameRow)
        rows << insertRow("", 200);
    folder.exec(rows);
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));

    // Some other values in every field first, so that a field left out shows up.
    for (const auto& [column, name] : kPairs)
        field(w, name)->setValue(-1);
    list->setEditText(QStringLiteral("?"));
    if (pick >= 0 && !typed.isNull())
        list->setEditText(typed);
    markRow(w, marked);

    if (pick >= 0) {
        // The list is in name order: Альфа, the four seeded sets, Нули, Тест.
        const int index = list->findText(expected);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
    } else {
        list->setEditText(typed);
    }

    QVERIFY2(fx.messages->messages.isEmpty(), qPrintable(fx.messages->texts().join('|')));
    for (int k = 1; k <= kPairs.size(); ++k) {
        const double want = base.contains(expected) ? base[expected] + k : 0.0;
        QCOMPARE(field(w, kPairs[k - 1].second)->Value(), want);
    }
    // The grid follows the loaded set; the interval and the model name are not part of a data set.
    QCOMPARE(w.data().dataSets().asString(QStringLiteral("Model")), expected);
    QCOMPARE(field(w, "NE_Al_до")->Value(), 180.0);
    QCOMPARE(field(w, "NE_ШагУгла")->Value(), 5.0);
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("EditМодель"))->text(), kPrompt);
}

void TestInput::loadKeepsTheFullValue()
{
    RuntimeFolder folder;
    folder.exec(
        {QStringLiteral("INSERT INTO Tab_Dannye (Model, W, Betta1) VALUES ('Точный', 3.06847, 2.345)")});
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"))->setEditText(QStringLiteral("Точн"));
    // Shown rounded to two decimals (3.06847 -> "3,07"), held in full.
    QCOMPARE(field(w, "NE_W")->text(), QStringLiteral("3,07"));
    QCOMPARE_NEAR(field(w, "NE_W")->Value(), 3.06847, 1e-12);

    // A later save writes the full value back, not the shown text.
    w.findChild<QLineEdit*>(QStringLiteral("EditМодель"))->setText(QStringLiteral("Копия"));
    w.findChild<QPushButton*>(QStringLiteral("СохрВбазуИсхДанные"))->click();
    FileReader file(folder);
    const QVariant stored =
        file.db.scalar(QStringLiteral("SELECT W FROM Tab_Dannye WHERE Model = ?"), {QStringLiteral("Копия")});
    QCOMPARE_NEAR(stored.toDouble(), 3.06847, 1e-12);
    QCOMPARE_NEAR(file.db
                      .scalar(QStringLiteral("SELECT Betta1 FROM Tab_Dannye WHERE Model = ?"),
                              {QStringLiteral("Копия")})
                      .toDouble(),
                  2.345, 1e-12);
}

// The calculations read the fields through the calculation layer's table of columns: every column
// there is the one of its field here, in the table's order.
void TestInput::dataSetValuesFollowTheFields()
{
    RuntimeFolder folder(false);
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    for (int k = 1; k <= kPairs.size(); ++k)
        field(w, kPairs[k - 1].second)->setValue(k + 0.25);
    const DataSetValues values = w.page<TabVvod>()->values();
    QCOMPARE(int(kDataSetColumns.size()), kPairs.size());
    for (int k = 1; k <= kPairs.size(); ++k) {
        const QString column = kPairs[k - 1].first;
        QCOMPARE(QString::fromUtf8(kDataSetColumns[k - 1].name.data(), kDataSetColumns[k - 1].name.size()),
                 column);
        double DataSetValues::*value = DataSetColumnValue(column.toStdString());
        QVERIFY2(value, qPrintable(column));
        QCOMPARE(values.*value, k + 0.25);
    }
    QVERIFY(!DataSetColumnValue("Model"));
    QVERIFY(!DataSetColumnValue("lsвар1")); // columns are spelt exactly
}

void TestInput::loadError_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<bool>("pick"); // the entry is picked (else its name is typed)
    // A table that lacks the column L (the fifth pair): no field takes a value, since the first four
    // alone would mix two sets. A pick is one change of the list: one message.
    QTest::newRow("missing column, typed") << true << false;
    QTest::newRow("missing column, picked") << true << true;
    QTest::newRow("not connected") << false << false;
}

void TestInput::loadError()
{
    QFETCH(bool, connect);
    QFETCH(bool, pick);
    if (RuntimeFolder::onServer())
        QSKIP(
            "a data-set table cut short is a damaged file's case; the server's tables are the program's own");
    RuntimeFolder folder;
    folder.exec({QStringLiteral("ALTER TABLE Tab_Dannye RENAME TO Tab_Old"),
                 QStringLiteral("CREATE TABLE Tab_Dannye (ID INTEGER PRIMARY KEY AUTOINCREMENT, Model TEXT, "
                                "n_eng REAL, W REAL, M1_eng REAL, MU REAL)"),
                 QStringLiteral(
                     "INSERT INTO Tab_Dannye (Model, n_eng, W, M1_eng, MU) VALUES ('Обрезок', 1, 2, 3, 4)")});
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    if (connect)
        QVERIFY(fx.connectDatabase());
    for (const auto& [column, name] : kPairs)
        field(w, name)->setValue(-1);

    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    if (pick)
        list->setCurrentIndex(0);
    else if (connect)
        list->setEditText(QStringLiteral("Обр"));
    else
        emit w.page<TabVvod>()->dataSetChanged();

    QCOMPARE(fx.messages->texts(), QStringList{errorMessage(folder)});
    QCOMPARE(fx.messages->messages[0].type, MessageService::Type::Information);
    for (int k = 1; k <= kPairs.size(); ++k)
        QCOMPARE(field(w, kPairs[k - 1].second)->Value(), -1.0);
    // The list names no set again, as before: the fields hold none of the one asked for, and the
    // calculations, gated on a chosen entry, refuse to run on them.
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->currentIndex(), -1);
}

void TestInput::save_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("refuseInserts"); // the table refuses new rows (the write fails)
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("message");

    QTest::newRow("prompt text refused")
        << kPrompt << 1 << false << 0 << "Введите информацию об исходных данных.";
    QTest::newRow("new name") << "Новый" << 1 << false << 1 << "Введено";
    QTest::newRow("empty name") << "" << 1 << false << 1 << "Введено";
    QTest::newRow("write fails") << "Новый" << 1 << true << 0 << "error";
}

void TestInput::save()
{
    QFETCH(QString, name);
    QFETCH(int, presses);
    QFETCH(bool, refuseInserts);
    QFETCH(int, added);
    QFETCH(QString, message);

    if (refuseInserts && RuntimeFolder::onServer())
        QSKIP(
            "the refusing trigger is the file's; the server's refusals are the reading role's (tst_pgwindow)");
    RuntimeFolder folder;
    if (refuseInserts)
        folder.exec({QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Tab_Dannye "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    const int entries = list->count();
    FileReader file(folder);
    const int rowsBefore = file.rows();

    // Field k holds k + 0.25, so that every column shows which field it came from.
    for (int k = 1; k <= kPairs.size(); ++k)
        field(w, kPairs[k - 1].second)->setValue(k + 0.25);
    w.findChild<QLineEdit*>(QStringLiteral("EditМодель"))->setText(name);
    for (int i = 0; i < presses; ++i)
        w.findChild<QPushButton*>(QStringLiteral("СохрВбазуИсхДанные"))->click();

    const QString expectedMessage = message == QLatin1String("error") ? errorMessage(folder) : message;
    QCOMPARE(fx.messages->texts(), QStringList(QList<QString>(presses, expectedMessage)));
    QCOMPARE(file.rows(), rowsBefore + added);
    QCOMPARE(file.rows(name), added);
    // A new name is in the list at once; the list's text (what was loaded) stays.
    QCOMPARE(list->count(), entries + added);
    if (added > 0)
        QVERIFY(list->findText(name, Qt::MatchExactly) >= 0);

    if (added > 0) {
        // Every stored row of that name holds field k's value in column k.
        for (int k = 1; k <= kPairs.size(); ++k) {
            const QString sql =
                QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE Model = ? AND abs(%1 - ?) < 1e-12")
                    .arg(columnSql(kPairs[k - 1].first));
            QVERIFY2(file.db.scalar(sql, {name, k + 0.25}).toInt() == added, qPrintable(kPairs[k - 1].first));
        }
        QCOMPARE(w.data().dataSets().state(), RecordSet::State::Browse);
        QCOMPARE(w.data().dataSets().asString(QStringLiteral("Model")), name);
    }
    if (refuseInserts) {
        // The started row stays pending until the grid's navigator cancels it.
        QCOMPARE(w.data().dataSets().state(), RecordSet::State::Insert);
        w.data().dataSets().Cancel();
        QCOMPARE(w.data().dataSets().RecordCount(), rowsBefore);
    }
}

void TestInput::saveUnderStoredName_data()
{
    QTest::addColumn<QString>("typed");   // the name typed; the set is stored as "Газель"
    QTest::addColumn<int>("earlierRows"); // rows of that name left by earlier saves
    QTest::addColumn<bool>("replace");    // the answer to the question

    QTest::newRow("yes replaces") << "Газель" << 1 << true;
    QTest::newRow("no stores nothing") << "Газель" << 1 << false;
    QTest::newRow("letter case ignored") << "газель" << 1 << true;
    QTest::newRow("earlier duplicates go") << "Газель" << 3 << true;
}

// A save under a stored name used to add a row that the load never finds (it takes the first row
// of a name), so the new values looked lost. Now the user is asked, naming the set.
void TestInput::saveUnderStoredName()
{
    QFETCH(QString, typed);
    QFETCH(int, earlierRows);
    QFETCH(bool, replace);

    if (earlierRows > 1 && RuntimeFolder::onServer())
        QSKIP("a server holds one set per name (its unique index on the folded name)");
    RuntimeFolder folder;
    QStringList seed;
    for (int i = 0; i < earlierRows; ++i)
        seed << QStringLiteral("INSERT INTO Tab_Dannye (Model, Betta1) VALUES ('Газель', %1)").arg(i + 1);
    folder.exec(seed);
    WindowFixture fx(folder);
    TFormGlavn& w = *fx.window;
    QVERIFY(fx.connectDatabase());
    auto* list = w.findChild<QComboBox*>(QStringLiteral("ComboBox_Данные"));
    const int entries = list->count();
    FileReader file(folder);
    const int rowsBefore = file.rows();

    for (int k = 1; k <= kPairs.size(); ++k)
        field(w, kPairs[k - 1].second)->setValue(k + 0.5);
    w.findChild<QLineEdit*>(QStringLiteral("EditМодель"))->setText(typed);
    fx.messages->confirmAnswer = replace;
    w.findChild<QPushButton*>(QStringLiteral("СохрВбазуИсхДанные"))->click();

    QCOMPARE(fx.messages->questions.size(), 1);
    QVERIFY2(fx.messages->questions[0].contains(QStringLiteral("«") + typed + QStringLiteral("»")),
             qPrintable(fx.messages->questions[0]));
    const QString count = QStringLiteral("SELECT count(*) FROM Tab_Dannye WHERE Model = ? COLLATE NOCASE");
    if (!replace) {
        QVERIFY(fx.messages->messages.isEmpty());
        QCOMPARE(file.rows(), rowsBefore);
        QCOMPARE(file.db.scalar(count, {typed}).toInt(), earlierRows);
        return;
    }
    QCOMPARE(fx.messages->texts(), QStringList{"Введено"});
    QCOMPARE(file.db.scalar(count, {typed}).toInt(), 1);
    QCOMPARE(file.rows(), rowsBefore - earlierRows + 1);
    QCOMPARE(list->count(), entries - earlierRows + 1);

    // Loading the name from the input tab gives the values just saved.
    for (int k = 1; k <= kPairs.size(); ++k)
        field(w, kPairs[k - 1].second)->setValue(-1);
    list->setEditText(typed);
    for (int k = 1; k <= kPairs.size(); ++k)
        QCOMPARE(field(w, kPairs[k - 1].second)->Value(), k + 0.5);
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
