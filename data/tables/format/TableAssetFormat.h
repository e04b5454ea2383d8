#pragma once
// The text form of a table's data object: the pieces its writer and its reader share.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/format/TableLayout.h"

namespace zumzum {

class TableAssetFormat {
  public:
    static constexpr std::string_view kSheetLine = "  - list:";
    static constexpr std::string_view kFirstColumnPrefix = "   - ";
    static constexpr std::string_view kColumnPrefix = "     ";
    static constexpr std::string_view kItemPrefix = "    - ";
    static constexpr std::string_view kEmptyList = ": []";
    static constexpr std::array<std::string_view, 4> kVectorLabels = {"x", "y", "z", "w"};

    /// The header lines of the data object named after the table; its script guid is StringMD5(tableName) and
    /// its last line opens the field that holds the rows.
    static std::vector<std::string> Header(std::string_view tableName,
                                           TableLayout layout = TableLayout::Sheets);
    /// The script reference line of the header for a guid.
    static std::string ScriptLine(std::string_view guid);
};

}  // namespace zumzum
