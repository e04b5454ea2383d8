/*
 * Fills numbered places in one pass from left to right: "{0}/{1}" with 3 and 20 gives "3/20". The
 * integer overload turns its values into text and hands them to the other one.
 */
#include "data/tables/PlaceholderText.h"

#include <algorithm>

#include "foundation/utils/NumberText.h"

namespace zumzum {

std::string PlaceholderText::Format(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // An opening brace that is never closed ends the loop, and the rest is copied as plain
        // text.
        if (close == std::string_view::npos) break;
        text.append(pattern.substr(at, open - at));
        const auto index = NumberText::ParseInteger<int>(pattern.substr(open + 1, close - open - 1));
        // With two values, "{2}" and "{a}" both fail this test and are copied with their braces.
        if (index && *index >= 0 && static_cast<std::size_t>(*index) < values.size())
            text.append(values[static_cast<std::size_t>(*index)]);
        else
            text.append(pattern.substr(open, close - open + 1));
        // Scanning goes on in the pattern only, so braces inside an inserted value are not
        // expanded.
        at = close + 1;
    }
    return text.append(pattern.substr(std::min(at, pattern.size())));
}

std::string PlaceholderText::Format(std::string_view pattern, std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int value : values)
        texts.push_back(NumberText::IntegerText(value));
    return Format(pattern, texts);
}

}  // namespace zumzum
