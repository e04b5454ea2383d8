#pragma once
// The text conversions the generator applies to cells. They follow the rules of the common utility library's
// ConvertInt, Convertfloat, SplitFromStringList and ResolveCSV; switch to the utility facade once it has
// them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

class CellConversions {
  public:
    /// Decimal digits with an optional sign and white space around, within 32 bits; nullopt otherwise.
    static std::optional<int> TryInt(std::string_view text);
    /// As TryInt plus a decimal point, an exponent and "," digit-group separators before the point.
    static std::optional<float> TryFloat(std::string_view text);
    /// TryInt, or 0 for any other text (the empty text too).
    static int ConvertInt(std::string_view text);
    /// TryFloat; a failure, the empty text included, gives 0 and writes its line on the platform's error log.
    static float Convertfloat(std::string_view text);
    /// The pieces between the separators, empty ones kept; the empty text gives no pieces.
    static std::vector<std::string> SplitFromStringList(std::string_view text, std::string_view separator);
    /// The fields of one CSV line: "," separates, a field opening with a double quote runs to the next one.
    static std::vector<std::string> ResolveCSV(std::string_view line);
};

}  // namespace zumzum
