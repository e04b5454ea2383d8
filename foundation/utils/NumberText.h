#pragma once
// Locale-independent reading and writing of number texts: "." is the decimal point, "," the digit-group
// separator, whatever the device or process locale says.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zumzum {

class NumberText {
  public:
    /// The whole text as a T: optional white space around one optional sign and decimal digits; nullopt for
    /// anything else (decimal point, separator, exponent, empty) or a value outside T's range.
    /// T is int32_t, uint32_t, int64_t or uint8_t.
    template <class T>
    static std::optional<T> ParseInteger(std::string_view text);
    /// The whole text as a float: as integers, plus one decimal point, "," separators among the integer
    /// digits and an exponent; nullopt on bad text or a value beyond the type's range (tiny values read 0).
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    /// Shortest text that reads back as the same value; "1E+20" form below 1e-4 and from 1e7 on.
    static std::string FloatText(float value);
    /// Shortest text that reads back as the same value; "1E+20" form below 1e-4 and from 1e15 on.
    static std::string DoubleText(double value);
    /// Plain decimal text.
    static std::string IntegerText(int64_t value);
};

}  // namespace zumzum
