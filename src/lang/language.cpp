/*
 * Picks the interface language for a run, makes the application speak it and keeps the choice in
 * the settings. At start applyChosen() takes the command line through chosen(), which falls back
 * on stored(), and hands the result to apply(). apply() drops the translators of the previous call
 * before it loads new ones, and sets the default QLocale, so that texts built on QLocale() follow
 * the language. The translators and the current language are module-wide state without a lock, so
 * calls belong on the application's main thread.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "calctext.h"
#include "programsettings.h"

namespace lang {

namespace {

// Set by apply() before a translation is loaded, so it names the language asked for even when
// apply() returns a failure.
Language g_current = Language::Russian;

/// The translators this module installed, so that a second apply() replaces them.
struct Installed {
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
};
// The function-local static is built at the first call; its pointers stay null until apply() has
// installed something.
Installed& installed()
{
    static Installed i;
    return i;
}

// Takes the pointer by reference so that the slot is null afterwards and a later apply() cannot
// delete the same translator twice.
void remove(QTranslator*& t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
    t = nullptr;
}

} // namespace

std::optional<Language> parse(QStringView code)
{
    const QString c = code.trimmed().toString().toLower();
    if (c == QLatin1String("ru"))
        return Language::Russian;
    if (c == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language stored()
{
    return parse(settings::read(settings::keys::InterfaceLanguage)).value_or(Language::Russian);
}

Outcome<void> store(Language language)
{
    return settings::write(settings::keys::InterfaceLanguage, code(language));
}

namespace {
/// The index of the value of `--lang` in `arguments` (−1 when absent); `inlineValue` receives a
/// value written as `--lang=xx`.
qsizetype languageOption(const QStringList& arguments, QString* inlineValue, qsizetype* span)
{
    // Argument 0 is the program's name. The first `--lang` ends the search, so a later one has no
    // effect on the language.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--lang")) {
            *span = i + 1 < arguments.size() ? 2 : 1;
            // With `--lang` as the last argument the value stays empty; parse() refuses it and
            // chosen() reports it.
            if (i + 1 < arguments.size())
                *inlineValue = arguments.at(i + 1);
            return i;
        }
        if (a.startsWith(QLatin1String("--lang="))) {
            *span = 1;
            *inlineValue = a.mid(7);
            return i;
        }
    }
    return -1;
}
} // namespace

Language chosen(const QStringList& arguments, QString* error)
{
    QString value;
    qsizetype span = 0;
    if (languageOption(arguments, &value, &span) < 0)
        return stored();
    if (const auto l = parse(value))
        return *l;
    if (error)
        *error =
            QCoreApplication::translate("Language", "Неизвестный язык «%1»: укажите --lang ru или --lang en.")
                .arg(value);
    return stored();
}

QStringList withoutLanguageOption(const QStringList& arguments)
{
    QString value;
    qsizetype span = 0;
    const qsizetype at = languageOption(arguments, &value, &span);
    if (at < 0)
        return arguments;
    QStringList out = arguments;
    // Removes the option found first: with {app, --lang, en, x} the index is 1 and the span 2,
    // which leaves {app, x}. Written as `--lang=en` it has span 1.
    out.remove(at, span);
    return out;
}

QLocale localeFor(Language language)
{
    if (language == Language::Russian)
        return QLocale(QLocale::Russian, QLocale::Russia);
    const QLocale system = QLocale::system();
    // Keeps a regional English such as the British one, with its own date order, instead of
    // forcing United States forms.
    if (system.language() == QLocale::English)
        return system;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

Outcome<void> apply(Language language)
{
    Installed& t = installed();
    remove(t.program);
    remove(t.qt);
    QLocale::setDefault(localeFor(language));
    g_current = language;
    if (language == Language::Russian) {
        // The program's texts are Russian already; Qt's own dialogs need Qt's Russian texts.
        calc::setTextTranslator({});
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            t.qt = qt;
        } else {
            delete qt;
            // Said in both languages: the texts of the one chosen are what is missing.
            return Failure{
                Failure::Kind::Missing,
                QStringLiteral("Русский перевод стандартных окон Qt не найден (пакет "
                               "qt6-translations-l10n): их кнопки будут на английском.\nQt's "
                               "Russian translation is missing: its standard dialogs speak English."),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_ru.qm")};
        }
        return {};
    }
    // English: Qt's own texts are English without a translation; the program's come from its resources.
    auto* program = new QTranslator(QCoreApplication::instance());
    if (program->load(QStringLiteral(":/i18n/kardval_en.qm"))) {
        QCoreApplication::installTranslator(program);
        t.program = program;
        // The lambda looks a text up at the moment it is asked for and gives it back as UTF-8, so
        // the calculation code needs no Qt types.
        calc::setTextTranslator([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    } else {
        delete program;
        calc::setTextTranslator({});
        return Failure{
            Failure::Kind::Missing,
            QStringLiteral("Английский перевод программы не загружен: она говорит по-русски.\n"
                           "The program's English translation could not be loaded: it speaks Russian."),
            QStringLiteral(":/i18n/kardval_en.qm")};
    }
    return {};
}

QStringList applyChosen(const QStringList& arguments)
{
    QStringList said;
    QString unknown;
    // chosen() runs before apply(), so the text about an unknown value is made with the
    // translators that were in place before this call.
    const Outcome<void> applied = apply(chosen(arguments, &unknown));
    if (!unknown.isEmpty())
        said << unknown;
    if (!applied)
        said << applied.failure().text;
    return said;
}

Language current()
{
    return g_current;
}

} // namespace lang
