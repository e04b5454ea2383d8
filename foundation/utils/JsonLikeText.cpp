/*
 * Scans flat "key:value" texts in a single pass and hands each pair to callbacks. Both dictionary
 * builders share that scanner and differ in the characters they drop from keys and in what they do
 * with a "[...]" value. The tree form does not use the scanner and leaves the text to jsonValue.
 */
#include "foundation/utils/JsonLikeText.h"

#include <algorithm>

#include "foundation/utils/BracketText.h"

namespace zumzum {
namespace {
constexpr std::string_view::size_type npos = std::string_view::npos;

std::string KeyWithout(std::string_view text, std::string_view dropped) {
    std::string key;
    for (char c : text)
        if (dropped.find(c) == npos) key.push_back(c);
    return key;
}

// One pass of the scanner; `onList` receives a "[...]" value and the index of its matching "]".
template <class OnValue, class OnList>
void ScanPairs(std::string_view rest, std::string_view keyDropped, OnValue onValue, OnList onList) {
    // Each round takes the text before the next ":" as key and continues after the "," that ends
    // the value; a text without a further ":" ends the scan.
    for (std::size_t colon; (colon = rest.find(':')) != npos;) {
        std::string key = KeyWithout(rest.substr(0, colon), keyDropped);
        std::string_view after = rest.substr(colon + 1);
        std::size_t valueEnd;
        // A list is recognised only when "[" directly follows the colon; with a blank between them
        // the value is cut at its first comma like any other.
        if (!after.empty() && after.front() == '[') {
            int close = BracketText<UtilFlavor::Commonfun>::FindMidRight(after);
            // With no matching bracket the scan stops, and the pairs already reported stay in the
            // result.
            if (close < 0) return;
            onList(std::move(key), after, static_cast<std::size_t>(close));
            // Searching from the closing bracket keeps the commas inside the list from ending the
            // value.
            valueEnd = after.find(',', static_cast<std::size_t>(close));
        } else {
            valueEnd = after.find(',');
            // For the last pair valueEnd is npos, and substr then takes all that is left.
            onValue(std::move(key), after.substr(0, valueEnd));
        }
        if (valueEnd == npos) return;
        rest = after.substr(valueEnd + 1);
    }
}
}  // namespace

template <UtilFlavor F>
StringDictionary JsonLikeText<F>::JsonStringToDictionary(std::string_view str) {
    StringDictionary dictionary;
    ScanPairs(
        str, "{}\" ",
        [&](std::string key, std::string_view value) { dictionary.Set(std::move(key), std::string(value)); },
        [](std::string, std::string_view, std::size_t) {});
    return dictionary;
}

template <UtilFlavor F>
StringDictionary JsonLikeText<F>::JsonStringToDictionaryAll(
    std::string_view str, engine::OrderedMap<std::string, bool>& isNextList) {
    std::string text(str);
    std::replace(text.begin(), text.end(), '"', ' ');
    StringDictionary dictionary;
    ScanPairs(
        text, "{}\" []",
        [&](std::string key, std::string_view value) {
            // The flag is set before the dictionary because the next line moves the key away.
            isNextList.Set(key, false);
            dictionary.Set(std::move(key), std::string(value));
        },
        [&](std::string key, std::string_view list, std::size_t close) {
            isNextList.Set(key, true);
            // For "a:[1,2],b:3" close is 4, so six characters are kept: "[1,2],". When the text
            // ends at the bracket, substr stops there.
            dictionary.Set(std::move(key), std::string(list.substr(0, close + 2)));
        });
    return dictionary;
}

template <UtilFlavor F>
jsonValue JsonLikeText<F>::ResolveJson(std::string_view str) {
    jsonValue node;
    node.Resolve(str);
    return node;
}

// The header declares these instantiations extern, so other translation units link to the ones
// made here; a further flavour would need its own line in both places.
template class JsonLikeText<UtilFlavor::Commonfun>;
template class JsonLikeText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
