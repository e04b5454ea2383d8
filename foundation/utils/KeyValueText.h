#pragma once
// "key=value" texts and tag-delimited spans.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/utils/StringDictionary.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class KeyValueText {
  public:
    /// Blanks removed, the text cut at its first "="; with no "=" past the first character the key is the
    /// whole unchanged text and the value empty.
    static void ResolveKeyValue(std::string_view source, std::string& key, std::string& value);
    /// "key=value" items, blanks removed, the value through ConvertInt; items without "=" past their first
    /// character are skipped, a repeated key takes the later value.
    static engine::OrderedMap<std::string, int> ArrayToDictionary(const std::vector<std::string>& arr);
    /// ArrayToDictionary with the values left as text.
    static StringDictionary ArrayToDictionaryFormstring(const std::vector<std::string>& arr);
    /// The successive spans after a `tagLeft` up to the next `tagRight`; stops at an empty or reversed span.
    static std::vector<std::string> ResolveStringToList(std::string_view source, char tagLeft, char tagRight);
    /// ResolveStringToList, also giving the text after the last span taken (the whole text if none).
    static std::vector<std::string> ResolveStringToListRef(std::string_view source, std::string& content,
                                                           char tagLeft, char tagRight);
};

extern template class KeyValueText<UtilFlavor::Commonfun>;
extern template class KeyValueText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
