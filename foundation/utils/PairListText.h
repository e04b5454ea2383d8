#pragma once
// The pair-list text: a text dictionary written as {{key = value},{key = value}}, with no quoting. Keys and
// values must not hold "},{", keys must not hold " = " and the last value must not hold "}".
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/StringDictionary.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class PairListText {
  public:
    /// The entries in the dictionary's order; "{}" for the empty dictionary.
    static std::string DictionaryToString(const StringDictionary& dic);
    /// As above; a missing (null) dictionary gives the empty text. A template, so that `{}` still means the
    /// empty dictionary.
    template <std::same_as<StringDictionary> Dictionary>
    static std::string DictionaryToString(const Dictionary* dic) {
        return dic == nullptr ? std::string() : DictionaryToString(*dic);
    }
    /// A new dictionary in text order; pieces without " = " after their first character are skipped and a
    /// repeated key takes the later value. Never reads outside the text, whatever it holds.
    static StringDictionary StringToDictionary(std::string_view str);
    /// The built-in text file `path` + ".txt" cut at every "\n", each line read by StringToDictionary, in
    /// line order; empty when the file cannot be read (the resource store logs why).
    static std::vector<StringDictionary> LoadTxtFromDictionaryList(std::string_view path);
};

extern template class PairListText<UtilFlavor::Commonfun>;
extern template class PairListText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
