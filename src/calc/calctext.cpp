#include "calctext.h"

namespace {
calc::TextTranslator& translator()
{
    static calc::TextTranslator current;
    return current;
}
} // namespace

namespace calc {

void setTextTranslator(TextTranslator t)
{
    translator() = std::move(t);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < args.size()) {
                out.append(*(args.begin() + k));
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

} // namespace calc

std::string calcText(const char* context, const char* source)
{
    const auto& t = translator();
    return t ? t(context, source) : std::string(source);
}
