#pragma once
// Fixed texts of the configuration tables.
#include <string_view>

namespace zumzum {

class TableTexts {
  public:
    /// Follows " " + table name in the line a missed id writes; the id follows it.
    static constexpr std::string_view kMissText = "    无法找到 id = ";
};

}  // namespace zumzum
