/*
 * Splits "key=value" texts and extracts the spans between two tag characters. The two dictionary
 * forms share one loop and differ only in how they convert the value, and the two span forms share
 * one extractor that advances a view over the text. Malformed input raises no error here: an item
 * without a usable "=" is skipped, and a malformed span ends the extraction.
 */
#include "foundation/utils/KeyValueText.h"

#include <algorithm>

#include "foundation/utils/TextConversions.h"

namespace zumzum {
namespace {
// Removes the blanks inside keys and values too, so "a = b c" becomes "a=bc"; tabs and line breaks
// stay.
std::string WithoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

// Fills the dictionary from the "key=value" items with the value made by `toValue`.
template <class V, class ToValue>
engine::OrderedMap<std::string, V> ItemsToDictionary(const std::vector<std::string>& arr, ToValue toValue) {
    engine::OrderedMap<std::string, V> dictionary;
    for (const auto& item : arr) {
        std::string text = WithoutBlanks(item);
        std::size_t assign = text.find('=');
        // Position 0 means an empty key, so "=5" is skipped just like an item with no "=".
        if (assign == std::string::npos || assign == 0) continue;
        // Only the first "=" separates, so "a=b=c" stores "b=c" under "a". The view given to
        // toValue points into the local text, so the converter must not keep it.
        dictionary.Set(text.substr(0, assign), toValue(std::string_view(text).substr(assign + 1)));
    }
    return dictionary;
}

// Takes the spans and leaves in `rest` the text after the last one.
std::vector<std::string> TakeSpans(std::string_view& rest, char tagLeft, char tagRight) {
    std::vector<std::string> spans;
    while (true) {
        std::size_t left = rest.find(tagLeft), right = rest.find(tagRight);
        // Both tags are searched from the start of rest, so this one test stops at an empty span
        // "()", at a right tag that precedes the left one, and at once when both tags are the same
        // character.
        if (left == std::string_view::npos || right == std::string_view::npos || right <= left + 1) break;
        spans.emplace_back(rest.substr(left + 1, right - left - 1));
        // Dropping the right tag as well lets the next round start on fresh text: "(a)(b)c" yields
        // "a" and "b" and leaves "c".
        rest.remove_prefix(right + 1);
    }
    return spans;
}
}  // namespace

template <UtilFlavor F>
void KeyValueText<F>::ResolveKeyValue(std::string_view source, std::string& key, std::string& value) {
    std::string text = WithoutBlanks(source);
    std::size_t assign = text.find('=');
    if (assign == std::string::npos || assign == 0) {
        // The key comes from source, not from the stripped copy, so its blanks survive in this
        // case.
        key = source;
        value.clear();
        return;
    }
    key = text.substr(0, assign);
    value = text.substr(assign + 1);
}

template <UtilFlavor F>
engine::OrderedMap<std::string, int> KeyValueText<F>::ArrayToDictionary(const std::vector<std::string>& arr) {
    return ItemsToDictionary<int>(
        arr, [](std::string_view value) { return TextConversions<F>::ConvertInt(value); });
}

template <UtilFlavor F>
StringDictionary KeyValueText<F>::ArrayToDictionaryFormstring(const std::vector<std::string>& arr) {
    return ItemsToDictionary<std::string>(arr, [](std::string_view value) { return std::string(value); });
}

template <UtilFlavor F>
std::vector<std::string> KeyValueText<F>::ResolveStringToList(std::string_view source, char tagLeft,
                                                              char tagRight) {
    // source is this function's own copy of the view, so advancing it does not affect the caller.
    return TakeSpans(source, tagLeft, tagRight);
}

template <UtilFlavor F>
std::vector<std::string> KeyValueText<F>::ResolveStringToListRef(std::string_view source,
                                                                 std::string& content, char tagLeft,
                                                                 char tagRight) {
    auto spans = TakeSpans(source, tagLeft, tagRight);
    // TakeSpans has moved source past the last span by now, so this must come after the call.
    content = source;
    return spans;
}

template class KeyValueText<UtilFlavor::Commonfun>;
template class KeyValueText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
