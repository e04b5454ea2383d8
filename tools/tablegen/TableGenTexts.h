#pragma once
// Fixed texts of the table generator.
#include <string_view>

namespace zumzum {

class TableGenTexts {
  public:
    /// The float reading's failure line is kFloatFailHead + the text + kFloatFailTail.
    static constexpr std::string_view kFloatFailHead = "尝试将 \"";
    static constexpr std::string_view kFloatFailTail = "\" <string>强转<float>失败   ";
};

}  // namespace zumzum
