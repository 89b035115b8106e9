#pragma once
// The language the program speaks: Russian (its own, the default whatever the system's language) or
// English. The choice is a setting, applied at start; `--lang en|ru` overrides it for one run.
// Applying a language installs the program's translation, Qt's own texts (file dialogs, standard
// buttons), the texts of the calculations and the locale that numbers are written in.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "outcome.h"

namespace lang {

enum class Language { Russian, English };

/// "ru" or "en" (any case) to a language; nothing for any other text.
std::optional<Language> parse(QStringView code);
/// The language's code as stored and as given on the command line: "ru" or "en".
QString code(Language language);

/// The stored choice; Russian when none is stored or the stored text is unknown.
Language stored();
/// Stores the choice for the next start; the settings' failure when their file cannot be written.
Outcome<void> store(Language language);

/// The language of this run: the value of `--lang` (or `--lang=`) among `arguments` where there is
/// one, else the stored choice. An unknown value is named in `error` (Russian) and the stored
/// choice is used.
Language chosen(const QStringList& arguments, QString* error = nullptr);
/// `arguments` without `--lang` and its value, for a program that reads its own options after it.
QStringList withoutLanguageOption(const QStringList& arguments);

/// The locale numbers are written in for the language: Russian's (decimal comma) or, for English,
/// the system's English locale where the system speaks English, else the United States' (decimal point).
QLocale localeFor(Language language);

/// Makes the running application speak `language` from now on: replaces the translators, sets the
/// default locale and the calculations' texts. Windows made before keep their texts. A failure
/// (Missing, said in both languages) when a translation could not be loaded: its texts then stay
/// Russian or Qt's English.
Outcome<void> apply(Language language);
/// Applies the language of this run (chosen() among `arguments`) and gives back what the user is to be
/// told, in this order: an unknown `--lang` value, a translation that could not be loaded. Empty when
/// all went well.
QStringList applyChosen(const QStringList& arguments);
/// The language last applied (Russian before any).
Language current();

} // namespace lang
