#pragma once
// Texts the calculations hand to the user (input errors, report lines), in the user's language.
// The calculations stay free of any UI toolkit: each text is written in Russian and passes
// through calcText(), which returns it unchanged until the program installs a translator.
// Translation tools find the texts by that function's name, so call it with literal texts.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace calc {

/// Translates a Russian source text (UTF-8) of the given context into the user's language.
using TextTranslator = std::function<std::string(const char* context, const char* source)>;

/// Installs the translator every later calcText() call goes through; an empty one restores Russian.
void setTextTranslator(TextTranslator translator);

/// Replaces %1 … %9 in `pattern` by the arguments in order (the first by %1); a marker with no
/// argument stays as it is. Lets a translation put the figures where its language wants them.
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace calc

/// The text `source` (Russian, UTF-8) of `context` in the user's language.
std::string calcText(const char* context, const char* source);
