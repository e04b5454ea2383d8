#pragma once
// Writes the typed accessors of the player store from rows [name, type, default, comment].
#include <vector>

#include "tools/tablegen/CellWriters.h"
#include "tools/tablegen/Workbook.h"

namespace zumzum {

class LocalDataWriter {
  public:
    /// Lines to include inside class LocalData: per row of type float, int, string or bool (blanks removed,
    /// case ignored) a getter reading the key "LocalKey" + name with the row's default and a setter; rows of
    /// other types write nothing. Throws TableGenError for a row with fewer than 2 cells, a typed row with
    /// fewer than 4, a name that is no identifier or repeats, a default that is not of the type, or a line
    /// break.
    static TextLines WriteLocalData(const std::vector<WorkbookRow>& rows);
};

}  // namespace zumzum
