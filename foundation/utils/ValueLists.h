#pragma once
// Value lists: items joined by one separator text, read and written. Splitting keeps empty items; the empty
// text is the empty list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class ValueLists {
  public:
    /// The items between the separators, empty ones included; an empty separator gives the whole text.
    static std::vector<std::string> SplitFromStringList(std::string_view str, std::string_view split);
    /// The text split by each separator in turn, every item of one round split by the next separator.
    static std::vector<std::string> SplitArrayFromStringList(std::string_view str,
                                                             const std::vector<std::string>& split);
    /// Ints of the non-empty items through ConvertInt (bad items give 0).
    static std::vector<int> SplitFromList(std::string_view str, std::string_view split);
    /// Floats of the non-empty items through this class's Convertfloat (bad items give 0).
    static std::vector<float> SplitFromFloatList(std::string_view str, std::string_view split);
    /// Ints of the items that read as integers; every other item, empty ones included, is left out with a
    /// line on the platform error log.
    static std::vector<int> SplitFromIntList(std::string_view str,
                                             std::string_view split) requires(F ==
                                                                              UtilFlavor::CommonFunction);
    /// Items "key<propSplit>value" of integers; throws std::invalid_argument on a malformed item or a
    /// repeated key.
    static engine::OrderedMap<int, int> SplitFormDict(
        std::string_view str, std::string_view itemSplit,
        std::string_view propSplit) requires(F == UtilFlavor::CommonFunction);
    /// `count` lists dealt round-robin from the input; no lists for a count below 1.
    static std::vector<std::vector<int>> SplitListInt(const std::vector<int>& input, int count);
    /// The items of a "/" list.
    static std::vector<std::string> StringToList(std::string_view str) requires(F == UtilFlavor::Commonfun);
    /// The items joined by "/".
    static std::string ListToString(const std::vector<std::string>& list) requires(F ==
                                                                                   UtilFlavor::Commonfun);
    /// Decimal texts joined by "_".
    static std::string ListIntToString(const std::vector<int>& list);
    /// Standard float texts joined by "_".
    static std::string ListFloatToString(const std::vector<float>& list);
    /// "1" for each true and "0" for each false item.
    static std::string BoolListToString(const std::vector<bool>& list);
    /// One flag per character: true for "1", false for any other character.
    static std::vector<bool> StringToBoolList(std::string_view str);
};

extern template class ValueLists<UtilFlavor::Commonfun>;
extern template class ValueLists<UtilFlavor::CommonFunction>;

}  // namespace zumzum
