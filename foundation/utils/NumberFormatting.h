#pragma once
// Number texts for display: short forms with a unit letter, thousands separators, sizes, percentages and
// padded texts. "." is always the decimal point.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/utils/TextValue.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

/// The unit letters of the short number text; only CommonFunction holds them.
struct NumberUnitLetters {
    static constexpr std::array<std::string_view, 4> unitArr{"K", "M", "B", "T"};
};
struct NoNumberUnitLetters {};

template <UtilFlavor F>
class NumberFormatting
    : public std::conditional_t<F == UtilFlavor::CommonFunction, NumberUnitLetters, NoNumberUnitLetters> {
  public:
    /// Below 10000 the plain decimal text; above, thousands divided out with one decimal rounded half up
    /// ("12.3K"), the decimal dropped from three integer digits on ("123K").
    static std::string NumberUnit(int num) requires(F == UtilFlavor::CommonFunction);
    /// Decimal text with "," between groups of three digits ("-1,234" for negatives).
    static std::string Num2String(int num) requires(F == UtilFlavor::Commonfun);
    /// Grouped integer part and two decimals cut (not rounded) from the float: 1234.5 gives "1,234.50".
    static std::string Float2String(float num) requires(F == UtilFlavor::Commonfun);
    /// Bytes as megabytes computed in float, with two decimals rounded half away from zero, and "MB".
    static std::string FormatSizeMB(int64_t size);
    /// "100%" from `curr` >= `max` on, else curr x 100 / max cut toward zero and "%"; "0%" for a max of 0.
    static std::string PercentDes(int curr, int max) requires(F == UtilFlavor::Commonfun);
    /// The decimal text padded with leading zeros to at least `length` characters (after a minus sign).
    static std::string IntToString(int value, int length);
    /// The standard text cut to, or padded with trailing blanks to, `length` characters.
    static std::string FormatString(const TextValue& content, int length);
    /// The text without a last character of code 0.
    static std::string RemoveTerminate(std::string_view str);
};

extern template class NumberFormatting<UtilFlavor::Commonfun>;
extern template class NumberFormatting<UtilFlavor::CommonFunction>;

}  // namespace zumzum
