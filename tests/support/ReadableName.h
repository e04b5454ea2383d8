#pragma once
// Names of parameterised test cases in readable words: a test name holds only letters, digits and "_", so
// each run of other characters becomes one "_", a minus sign before a digit reads "Minus", nothing reads
// "Empty" and only blanks read "Blank". "0.25" gives "0_25", " -3 " gives "Minus3", "List<int> 1,,x" gives
// "List_int_1_x".
#include <cctype>
#include <string>
#include <string_view>

namespace zumzum::test {

inline std::string ReadableName(std::string_view text) {
    std::string name;
    bool apart = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A sign, not a hyphen: nothing of a word stands before it.
        const bool minus = c == '-' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))) &&
                           i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!std::isalnum(c) && !minus) {
            apart = true;
            continue;
        }
        if (apart && !name.empty()) name += '_';
        apart = false;
        if (minus)
            name += "Minus";
        else
            name += static_cast<char>(c);
    }
    if (!name.empty()) return name;
    return text.empty() ? "Empty" : "Blank";
}

/// ReadableName of a number as the test writes it ("0.25", "-60").
template <class Number>
std::string ReadableNumber(Number value) {
    std::string text = std::to_string(value);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return ReadableName(text);
}

}  // namespace zumzum::test
