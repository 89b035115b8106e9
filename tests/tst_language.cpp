// The program's two languages and its guide: the choice of language (setting and --lang), the whole
// window in English with no text cut and no Russian left outside the user's data, Qt's own buttons
// following the language, the way back to Russian, and the guide opened on F1 at the tab's section.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "UnitGlavn.h"
#include "helpwindow.h"
#include "language.h"
#include "messageservice.h"
#include "programsettings.h"
#include "savedialog.h"
#include "testsupport.h"

using lang::Language;

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

/// The language applied for one test, Russian again at its end.
struct LanguageGuard {
    explicit LanguageGuard(Language l)
    {
        if (!lang::apply(l))
            qFatal("the translation of %s cannot be loaded", qPrintable(lang::code(l)));
    }
    ~LanguageGuard() { (void)lang::apply(Language::Russian); }
};

/// A window connected to a fresh database with the first stored set loaded and every calculation run.
struct CalculatedWindow {
    RuntimeFolder folder;
    std::unique_ptr<WindowFixture> fx;
    TFormGlavn* w = nullptr;

    CalculatedWindow()
    {
        fx = std::make_unique<WindowFixture>(folder);
        w = fx->window.get();
        fx->connectOrAbort();
        fx->chooseDataSet(0);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the main window is not shown");
        click(w, "РасчитатьУгВар1");
        click(w, "РасчитатьСкорУскВар1");
        click(w, "Rash_Kritih_chastotu");
        click(w, "РассчитатьАнализ");
        click(w, "РассчитатьХод");
        click(w, "РассчитатьИзгиб");
    }
};

QString plain(QString text)
{
    // A mnemonic's "&" takes no room; "&&" shows one "&".
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString describe(const QObject* o, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
             QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

/// Every text the user reads on the visible part of `root`: a visible widget's own text, its tool tip,
/// a tab's title, a group box's title, a grid's column titles, a chart's title, axis titles and
/// legend names, and a menu's items. Widgets that show the user's data are left out: the stored sets'
/// names, and the grid of the stored sets, whose column titles are the stored table's own column
/// names (Lsвар1, Lsвар2), the same in both languages.
QList<std::pair<const QObject*, QString>> shownTexts(QWidget* root)
{
    static const QStringList dataWidgets = {QStringLiteral("ComboBox_Данные"), QStringLiteral("EditМодель"),
                                            QStringLiteral("DBGrid_Данные")};
    QList<std::pair<const QObject*, QString>> out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* wd : widgets) {
        bool data = false;
        for (const QWidget* p = wd; p && p != root; p = p->parentWidget())
            data = data || dataWidgets.contains(p->objectName());
        if (data || !wd->isVisibleTo(root))
            continue;
        if (!wd->toolTip().isEmpty())
            out.append({wd, wd->toolTip()});
        if (auto* l = qobject_cast<QLabel*>(wd))
            out.append({l, l->text()});
        else if (auto* b = qobject_cast<QAbstractButton*>(wd))
            out.append({b, plain(b->text())});
        else if (auto* g = qobject_cast<QGroupBox*>(wd))
            out.append({g, g->title()});
        else if (auto* t = qobject_cast<QTabBar*>(wd)) {
            for (int i = 0; i < t->count(); ++i)
                out.append({t, plain(t->tabText(i))});
        } else if (auto* c = qobject_cast<QComboBox*>(wd); c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i)
                out.append({c, c->itemText(i)});
        } else if (auto* v = qobject_cast<QAbstractItemView*>(wd); v && v->model()) {
            for (int c = 0; c < v->model()->columnCount(); ++c)
                out.append({v, v->model()->headerData(c, Qt::Horizontal).toString()});
        } else if (auto* cv = qobject_cast<QChartView*>(wd)) {
            QChart* chart = cv->chart();
            out.append({cv, chart->title()});
            for (QAbstractAxis* a : chart->axes())
                out.append({cv, a->titleText()});
            if (chart->legend()->isVisible())
                for (QAbstractSeries* s : chart->series())
                    if (s->isVisible())
                        out.append({cv, s->name()});
        }
    }
    return out;
}

/// The texts of `root` that do not fit their widgets: a label's lines wider than its contents, a
/// button's or a box's text wider than the button, a group box's title wider than the box, a combo
/// box's item wider than its field, tabs that do not fit their bar.
QStringList cutTexts(QWidget* root)
{
    QStringList cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* wd : widgets) {
        if (!wd->isVisibleTo(root) || wd->width() <= 0)
            continue;
        const QFontMetrics fm = wd->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(wd)) {
            if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
                continue;
            const int room = l->contentsRect().width() - 2 * l->margin() - std::max(l->indent(), 0);
            if (widestLine(fm, l->text()) > room)
                cut << describe(l, l->text())
                           + QStringLiteral(": %1 px for %2").arg(room).arg(widestLine(fm, l->text()));
        } else if (auto* b = qobject_cast<QPushButton*>(wd)) {
            const int needed =
                widestLine(fm, plain(b->text())) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            if (needed > b->width() - 4)
                cut << describe(b, b->text()) + QStringLiteral(": %1 px for %2").arg(b->width()).arg(needed);
        } else if (qobject_cast<QCheckBox*>(wd) || qobject_cast<QRadioButton*>(wd)) {
            auto* b = static_cast<QAbstractButton*>(wd);
            if (b->sizeHint().width() > b->width())
                cut << describe(b, b->text())
                           + QStringLiteral(": %1 px for %2").arg(b->width()).arg(b->sizeHint().width());
        } else if (auto* g = qobject_cast<QGroupBox*>(wd)) {
            const int needed = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12;
            if (!g->title().isEmpty() && needed > g->width())
                cut << describe(g, g->title()) + QStringLiteral(": %1 px for %2").arg(g->width()).arg(needed);
        } else if (auto* c = qobject_cast<QComboBox*>(wd); c && !c->isEditable()) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            const int room = c->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                                 .width();
            for (int i = 0; i < c->count(); ++i)
                if (fm.horizontalAdvance(c->itemText(i)) > room)
                    cut << describe(c, c->itemText(i))
                               + QStringLiteral(": %1 px for %2")
                                     .arg(room)
                                     .arg(fm.horizontalAdvance(c->itemText(i)));
        } else if (auto* t = qobject_cast<QTabBar*>(wd); t && t->count() > 0) {
            for (int i = 0; i < t->count(); ++i)
                if (t->tabRect(i).width() < fm.horizontalAdvance(plain(t->tabText(i)))
                    || t->tabRect(i).right() > t->width())
                    cut << describe(t, t->tabText(i))
                               + QStringLiteral(": tab %1 px wide, ends at %2 of %3")
                                     .arg(t->tabRect(i).width())
                                     .arg(t->tabRect(i).right())
                                     .arg(t->width());
        }
    }
    cut.removeDuplicates();
    return cut;
}

/// Shows each outer tab and each inner one in turn and calls `look` with a name for it.
void everyTab(TFormGlavn& w, const std::function<void(const QString&)>& look)
{
    for (int outer = 0; outer < mainTabs(w)->count(); ++outer) {
        mainTabs(w)->setCurrentIndex(outer);
        if (mainTabs(w)->currentWidget()->isAncestorOf(innerTabs(w))) {
            for (int inner = 0; inner < innerTabs(w)->count(); ++inner) {
                innerTabs(w)->setCurrentIndex(inner);
                QApplication::processEvents();
                look(innerTabs(w)->tabText(inner));
            }
        } else {
            QApplication::processEvents();
            look(mainTabs(w)->tabText(outer));
        }
    }
    mainTabs(w)->setCurrentIndex(0);
    innerTabs(w)->setCurrentIndex(0);
}

/// The title and the buttons' texts of the message box `show` opens.
std::pair<QString, QStringList> messageBox(const std::function<void()>& show)
{
    std::pair<QString, QStringList> seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.first = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            seen.second.append(b->text());
        box->buttons().first()->click();
    });
    show();
    seen.second.sort();
    return seen;
}

/// The block (a section's heading) that holds the anchor `name`; an invalid block when none does.
QTextBlock anchorBlock(QTextBrowser* browser, const QString& name)
{
    QTextDocument* doc = browser->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return b;
    return {};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void cleanup() { settings::remove(settings::keys::InterfaceLanguage); }

    // The language of a run: --lang over the stored choice, the stored choice over Russian, an
    // unknown value named and left aside; the option taken out of what the program reads further.
    void chosenLanguage_data()
    {
        QTest::addColumn<QString>("stored"); // "" = nothing stored
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Language>("expected");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QStringList>("rest");
        const QString p = QStringLiteral("kardval");
        QTest::newRow("nothing stored, no option")
            << "" << QStringList{p} << Language::Russian << false << QStringList{p};
        QTest::newRow("English stored")
            << "en" << QStringList{p} << Language::English << false << QStringList{p};
        QTest::newRow("unknown stored")
            << "de" << QStringList{p} << Language::Russian << false << QStringList{p};
        QTest::newRow("--lang en over Russian") << "ru" << QStringList{p, "--lang", "en", "x"}
                                                << Language::English << false << QStringList{p, "x"};
        QTest::newRow("--lang=RU over English")
            << "en" << QStringList{p, "--lang=RU"} << Language::Russian << false << QStringList{p};
        QTest::newRow("--lang xx: named, stored kept")
            << "en" << QStringList{p, "--lang", "xx"} << Language::English << true << QStringList{p};
        QTest::newRow("--lang with no value")
            << "" << QStringList{p, "--lang"} << Language::Russian << true << QStringList{p};
    }

    void chosenLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, arguments);
        QFETCH(Language, expected);
        QFETCH(bool, error);
        QFETCH(QStringList, rest);
        if (!stored.isEmpty())
            QVERIFY(settings::write(settings::keys::InterfaceLanguage, stored));
        QString message;
        QCOMPARE(lang::chosen(arguments, &message), expected);
        QCOMPARE(!message.isEmpty(), error);
        QCOMPARE(lang::withoutLanguageOption(arguments), rest);
    }

    // The menu stores the choice for the next start, says so in both languages, and keeps the window's
    // texts; choosing the language already chosen says nothing.
    void menuStoresTheChoice()
    {
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QMenu* menu = languageMenu(fx.window);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Язык / Language"));
        QAction* english = menu->findChild<QAction*>(QStringLiteral("ЯзыкEnglish"));
        QAction* russian = menu->findChild<QAction*>(QStringLiteral("ЯзыкРусский"));
        QVERIFY(english && russian && russian->isChecked() && !english->isChecked());
        english->trigger();
        QCOMPARE(settings::read(settings::keys::InterfaceLanguage), QStringLiteral("en"));
        QCOMPARE(fx.messages->messages.size(), 1);
        QVERIFY(fx.messages->messages.first().text.contains(QStringLiteral("следующем запуске")));
        QVERIFY(fx.messages->messages.first().text.contains(QStringLiteral("next start")));
        QCOMPARE(mainTabs(fx.window)->tabText(0), QStringLiteral("Вельмар"));
        english->trigger();
        QCOMPARE(fx.messages->messages.size(), 1);
    }

    // The whole window in English: every tab after every calculation, no text cut, no Russian left
    // outside the user's data (the stored sets' names), numbers with a decimal point; Qt's own buttons
    // in English.
    void windowInEnglish()
    {
        LanguageGuard english(Language::English);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
        CalculatedWindow cw;
        TFormGlavn& w = *cw.w;
        QStringList cut;
        QStringList russian;
        everyTab(w, [&](const QString& tab) {
            for (const QString& c : cutTexts(&w))
                cut << tab + QStringLiteral(": ") + c;
            for (const auto& [o, text] : shownTexts(&w))
                if (text.contains(kCyrillic))
                    russian << tab + QStringLiteral(": ") + describe(o, text);
        });
        for (QAction* a : w.menuBar()->actions())
            if (a->text().contains(kCyrillic) && a->menu() != languageMenu(w))
                russian << QStringLiteral("menu: ") + a->text();
        for (QAction* a : popupMenu(w)->actions())
            if (a->text().contains(kCyrillic))
                russian << QStringLiteral("3D views menu: ") + a->text();
        cut.removeDuplicates();
        russian.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
        QVERIFY(cw.fx->messages->messages.isEmpty());

        QWidget parent;
        DialogMessageService service(&parent);
        const auto [title, buttons] = messageBox([&] { service.ask(QStringLiteral("?")); });
        QVERIFY2(!title.contains(kCyrillic), qPrintable(title));
        QCOMPARE(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    }

    // The window's own Latin and mistranslated texts in English: centimetres, not "sm"; the 3D tab's
    // figure is W2 as a share of W1, its chart W2 (y) against W1 (x); the report button without a double
    // blank; and the language the window speaks is the one ticked, also when --lang overrides the setting.
    void englishTextsSayWhatIsMeant_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("outer diameter unit") << "StaticText71"
                                             << "cm";
        QTest::newRow("length unit") << "StaticText67"
                                     << "cm";
        QTest::newRow("engine speed") << "StaticText63"
                                      << "n max engine=";
        QTest::newRow("W2 as a share of W1") << "ПроцентW1W2"
                                             << "W2 as % of W1=";
        QTest::newRow("report button") << "SpeedButton1"
                                       << "Save as Word";
    }
    void englishTextsSayWhatIsMeant()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(settings::write(settings::keys::InterfaceLanguage, QStringLiteral("ru")));
        LanguageGuard english(Language::English); // as --lang en does over a stored Russian
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QWidget* w = fx.window->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        const QString shown = w->property("text").toString();
        QCOMPARE(shown.startsWith(text), true);
        QVERIFY(languageMenu(fx.window)->findChild<QAction*>(QStringLiteral("ЯзыкEnglish"))->isChecked());
        auto* chart = fx.window->findChild<QChartView*>(QStringLiteral("Chart1"));
        QVERIFY(chart);
        QCOMPARE(chart->chart()->title(), QStringLiteral("W2 versus W1"));
    }

    // Qt's file dialog, as the report and the grids open it, speaks English too.
    void fileDialogInEnglish()
    {
        LanguageGuard english(Language::English);
        TspSkinSaveDialog dialog;
        dialog.Title = QStringLiteral("Save");
        dialog.Filters = {QStringLiteral("*.docx"), QStringLiteral("*.pdf")};
        QTemporaryDir docs;
        dialog.InitialDir = docs.path();
        const QStringList texts = saveDialogTexts(dialog);
        QVERIFY2(texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join('|')));
        QVERIFY2(!texts.join('|').contains(kCyrillic), qPrintable(texts.join('|')));
    }

    // Back in Russian a new window is Russian again, and so are Qt's buttons.
    void backToRussian()
    {
        {
            LanguageGuard english(Language::English);
        }
        QCOMPARE(lang::current(), Language::Russian);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        RuntimeFolder folder;
        WindowFixture fx(folder);
        QCOMPARE(mainTabs(fx.window)->tabText(0), QStringLiteral("Вельмар"));
        QCOMPARE(innerTabs(fx.window)->tabText(0), QStringLiteral("Ввод данных"));
        QCOMPARE(connectButton(fx.window)->text(), QStringLiteral("Подключиться..."));
        QWidget parent;
        DialogMessageService service(&parent);
        const auto [title, buttons] = messageBox([&] { service.ask(QStringLiteral("?")); });
        QCOMPARE(title, QStringLiteral("Подтверждение"));
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    }

    // F1 opens the guide in the window's language at the section of the tab shown (before connecting,
    // at the start), with that section's heading at the top of the view.
    void guideOpensAtTheTabsSection_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("outer"); // −1: before connecting
        QTest::addColumn<int>("inner");
        QTest::addColumn<QString>("section");
        QTest::newRow("before connecting") << Language::Russian << -1 << 0 << "start";
        const char* inner[] = {"input", "angles", "velocity", "joint3d", "report", "database"};
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%s", inner[i]) << Language::Russian << 0 << i << inner[i];
        QTest::newRow("critical") << Language::Russian << 1 << 0 << "critical";
        QTest::newRow("analysis") << Language::Russian << 2 << 0 << "analysis";
        QTest::newRow("English, angles") << Language::English << 0 << 1 << "angles";
        QTest::newRow("English, analysis") << Language::English << 2 << 0 << "analysis";
    }

    void guideOpensAtTheTabsSection()
    {
        QFETCH(Language, language);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(QString, section);
        LanguageGuard guard(language);
        RuntimeFolder folder;
        WindowFixture fx(folder);
        TFormGlavn& w = *fx.window;
        if (outer >= 0) {
            fx.connectOrAbort();
            mainTabs(w)->setCurrentIndex(outer);
            innerTabs(w)->setCurrentIndex(inner);
        }
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        HelpWindow* help = helpWindow(w);
        QVERIFY(help && help->isVisible());
        QTextBrowser* browser = help->browser();
        QVERIFY(
            browser->source().toString().endsWith(QStringLiteral("guide_%1.html").arg(lang::code(language))));
        QApplication::processEvents();
        const QTextBlock heading = anchorBlock(browser, section);
        QVERIFY2(heading.isValid(), qPrintable(section));
        const int top = int(browser->document()->documentLayout()->blockBoundingRect(heading).top());
        QScrollBar* bar = browser->verticalScrollBar();
        QVERIFY2(qAbs(bar->value() - std::min(top, bar->maximum())) <= 4,
                 qPrintable(QStringLiteral("view at %1, section at %2 (max %3)")
                                .arg(bar->value())
                                .arg(top)
                                .arg(bar->maximum())));
        // The English guide's headings are English.
        if (language == Language::English)
            QVERIFY2(!heading.text().contains(kCyrillic), qPrintable(heading.text()));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
