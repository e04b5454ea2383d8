#pragma once
// Flat scanners of JSON-like "key:value" texts. They do not parse JSON: values run to the next ",", keys lose
// braces, quotes and blanks, and nothing is unescaped.
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "foundation/utils/StringDictionary.h"
#include "foundation/utils/UtilFlavor.h"
#include "foundation/utils/jsonValue.h"

namespace zumzum {

template <UtilFlavor F>
class JsonLikeText {
  public:
    /// Each key (before a ":") to the text after it up to the next ","; "[...]" values are passed over.
    static StringDictionary JsonStringToDictionary(std::string_view str);
    /// The same scan with quotes turned into blanks and "[" "]" also dropped from keys; a "[...]" value is
    /// kept as its group plus the character after it, and `isNextList` tells for each key whether it was one.
    static StringDictionary JsonStringToDictionaryAll(std::string_view str,
                                                      engine::OrderedMap<std::string, bool>& isNextList);
    /// A new tree resolved from the text.
    static jsonValue ResolveJson(std::string_view str);
};

extern template class JsonLikeText<UtilFlavor::Commonfun>;
extern template class JsonLikeText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
