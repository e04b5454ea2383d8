#pragma once
// The value forms of one column in a table's data object, read back into values.
#include <string_view>
#include <vector>

#include "data/tables/TableField.h"

namespace zumzum {

class TableValueText {
  public:
    /// A decimal 32-bit integer, exactly; throws TableAssetError otherwise.
    static int ReadInt(std::string_view text);
    /// A float in its shortest decimal text, exactly; throws TableAssetError otherwise.
    static float ReadFloat(std::string_view text);
    /// A float copied from a cell: blanks around it and a leading "+" allowed; anything unreadable gives 0.
    static float ReadCellFloat(std::string_view text);
    /// True exactly for "1".
    static bool ReadBool(std::string_view text);
    /// The parts of "{x: a, y: b ...}" with the given count, each read as a cell float.
    static std::vector<float> ReadVectorParts(std::string_view text, int parts);
    /// Groups of 8 hexadecimal digits, each the little-endian bytes of a 32-bit integer.
    static std::vector<int> ReadIntGroups(std::string_view text);
    /// Pairs "01" (true) and "00" (false).
    static std::vector<bool> ReadBoolPairs(std::string_view text);
};

}  // namespace zumzum
