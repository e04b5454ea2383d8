/*
 * Cuts separated text into strings, numbers, flags or an ordered int map, and writes lists back as
 * text. The number and map readers start from SplitFromStringList and differ in what a bad item
 * does: it is converted anyway, skipped with a log line, or ends the call with an exception. The
 * list writers share Join and differ only in separator and item text. Nothing is kept between
 * calls.
 */
#include "foundation/utils/ValueLists.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TextConversions.h"
#include "foundation/utils/TextMessages.h"
#include "foundation/utils/TextSplit.h"
#include "foundation/utils/Utf8Text.h"

namespace zumzum {
namespace {
using text_split::SplitKeepingEmpty;

// The separator goes in front of every item but the first, so {3, 4} with "_" gives "3_4". An
// empty list and a list of one empty string both give "".
template <class T, class ToText>
std::string Join(const std::vector<T>& list, std::string_view separator, ToText toText) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text.append(separator);
        text.append(toText(list[i]));
    }
    return text;
}

// `source` is the whole text being read and serves only the message, so the error shows the bad
// item in its context.
int StrictInt(std::string_view item, std::string_view source) {
    if (auto value = NumberText::ParseInteger<int32_t>(item)) return *value;
    throw std::invalid_argument("not an integer: \"" + std::string(item) + "\" in \"" + std::string(source) +
                                "\"");
}

}  // namespace

template <UtilFlavor F>
std::vector<std::string> ValueLists<F>::SplitFromStringList(std::string_view str, std::string_view split) {
    if (str.empty()) return {};
    return SplitKeepingEmpty(str, split);
}

template <UtilFlavor F>
std::vector<std::string> ValueLists<F>::SplitArrayFromStringList(std::string_view str,
                                                                 const std::vector<std::string>& split) {
    // The empty text ends here as no items, even when `split` is empty.
    if (str.empty()) return {};
    // The whole text is the first round's only item, and each round replaces the list. "a-b/c"
    // with {"/", "-"} becomes "a-b", "c" and then "a", "b", "c".
    std::vector<std::string> items{std::string(str)};
    for (const auto& separator : split) {
        std::vector<std::string> next;
        for (const auto& item : items)
            for (auto& piece : SplitKeepingEmpty(item, separator))
                next.push_back(std::move(piece));
        items = std::move(next);
    }
    return items;
}

template <UtilFlavor F>
std::vector<int> ValueLists<F>::SplitFromList(std::string_view str, std::string_view split) {
    std::vector<int> values;
    // Empty items are dropped before conversion, so later values move up: "1,,2" gives {1, 2}. An
    // item's place in the text is therefore not its index in the result.
    for (const auto& item : SplitFromStringList(str, split))
        if (!item.empty()) values.push_back(TextConversions<F>::ConvertInt(item));
    return values;
}

template <UtilFlavor F>
std::vector<float> ValueLists<F>::SplitFromFloatList(std::string_view str, std::string_view split) {
    std::vector<float> values;
    for (const auto& item : SplitFromStringList(str, split))
        if (!item.empty()) values.push_back(TextConversions<F>::Convertfloat(item));
    return values;
}

template <UtilFlavor F>
std::vector<int> ValueLists<F>::SplitFromIntList(std::string_view str, std::string_view split) requires(
    F == UtilFlavor::CommonFunction) {
    std::vector<int> values;
    for (const auto& item : SplitFromStringList(str, split)) {
        // An unreadable item leaves no placeholder: "1,x,3" gives {1, 3} and one log line.
        if (auto value = NumberText::ParseInteger<int32_t>(item)) {
            values.push_back(*value);
            continue;
        }
        std::string line(TextMessages::kSplitIntFailed);
        // The line quotes the whole text and the separator, not the failing item, so two bad items
        // in one text log the same line twice.
        line.append(str).append(TextMessages::kSplitMatch).append(split);
        engine::Log::Error(line);
    }
    return values;
}

template <UtilFlavor F>
engine::OrderedMap<int, int> ValueLists<F>::SplitFormDict(
    std::string_view str, std::string_view itemSplit,
    std::string_view propSplit) requires(F == UtilFlavor::CommonFunction) {
    engine::OrderedMap<int, int> dictionary;
    for (const auto& item : SplitFromStringList(str, itemSplit)) {
        auto parts = SplitKeepingEmpty(item, propSplit);
        // An empty item fails here too, so "1:2," with "," and ":" throws because of its trailing
        // separator. Parts after the second are not read.
        if (parts.size() < 2) throw std::invalid_argument("no key and value in \"" + item + "\"");
        int key = StrictInt(parts[0], str);
        // Tested before the value is parsed, so a repeated key is reported even when its value is
        // malformed as well.
        if (dictionary.Contains(key))
            throw std::invalid_argument("repeated key in \"" + std::string(str) + "\"");
        dictionary.Set(key, StrictInt(parts[1], str));
    }
    return dictionary;
}

template <UtilFlavor F>
std::vector<std::vector<int>> ValueLists<F>::SplitListInt(const std::vector<int>& input, int count) {
    // This also keeps a negative count out of the unsigned cast and a zero out of the remainder
    // below.
    if (count < 1) return {};
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(count));
    // Item i goes to list i % count: {1, 2, 3, 4, 5} over 2 lists gives {1, 3, 5} and {2, 4}. With
    // fewer items than lists, the last lists stay empty.
    for (std::size_t i = 0; i < input.size(); ++i)
        lists[i % lists.size()].push_back(input[i]);
    return lists;
}

template <UtilFlavor F>
std::vector<std::string> ValueLists<F>::StringToList(std::string_view str) requires(F ==
                                                                                    UtilFlavor::Commonfun) {
    return SplitFromStringList(str, "/");
}

template <UtilFlavor F>
std::string ValueLists<F>::ListToString(const std::vector<std::string>& list) requires(
    F == UtilFlavor::Commonfun) {
    return Join(list, "/", [](const std::string& item) { return item; });
}

template <UtilFlavor F>
std::string ValueLists<F>::ListIntToString(const std::vector<int>& list) {
    return Join(list, "_", [](int item) { return NumberText::IntegerText(item); });
}

template <UtilFlavor F>
std::string ValueLists<F>::ListFloatToString(const std::vector<float>& list) {
    return Join(list, "_", [](float item) { return NumberText::FloatText(item); });
}

template <UtilFlavor F>
std::string ValueLists<F>::BoolListToString(const std::vector<bool>& list) {
    // No separator is needed because each flag is one character: {true, false, true} gives "101",
    // which StringToBoolList reads back.
    return Join(list, "", [](bool item) { return item ? "1" : "0"; });
}

template <UtilFlavor F>
std::vector<bool> ValueLists<F>::StringToBoolList(std::string_view str) {
    std::vector<bool> flags;
    // Stepping by character rather than by byte makes a multi-byte character one false flag
    // instead of several.
    for (std::size_t at = 0, next; at < str.size(); at = next) {
        next = Utf8Text::NextCharacter(str, at);
        flags.push_back(str.substr(at, next - at) == "1");
    }
    return flags;
}

// The member bodies are in this file, so these two lines supply the code that the header's extern
// declarations promise. A member whose requires clause excludes the flavour is not instantiated
// for it.
template class ValueLists<UtilFlavor::Commonfun>;
template class ValueLists<UtilFlavor::CommonFunction>;

}  // namespace zumzum
