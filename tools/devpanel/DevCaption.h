#pragma once
// The developer panel's captions: "{0}", "{1}" and "{2}" replaced by values as plain decimal text, truth
// values as "True" or "False".
#include <string>
#include <string_view>
#include <vector>

namespace zumzum::dev_caption {

inline std::string Text(int value) {
    return std::to_string(value);
}
inline std::string Text(bool value) {
    return value ? "True" : "False";
}
inline std::string Text(std::string value) {
    return value;
}

/// The caption with "{i}" replaced by the i-th value.
inline std::string Format(std::string_view caption, const std::vector<std::string>& values) {
    std::string text(caption);
    int i = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

template <class V>
std::string Format(std::string_view caption, V value) {
    return Format(caption, std::vector<std::string>{Text(value)});
}

/// The caption with "{i}" replaced by the i-th number.
inline std::string Format(std::string_view caption, const std::vector<int>& values) {
    std::vector<std::string> texts;
    for (int value : values)
        texts.push_back(Text(value));
    return Format(caption, texts);
}

}  // namespace zumzum::dev_caption
