#pragma once
// Writes the C++ header of a table's three classes: data object, sheet wrapper and record with its columns,
// field list and Clone; the lookups come from the record base.
#include <string_view>
#include <vector>

#include "tools/tablegen/CellWriters.h"
#include "tools/tablegen/TableColumns.h"

namespace zumzum {

class TableClassWriter {
  public:
    /// The header lines for the table `name` with checked columns.
    static TextLines WriteCSScript(const std::vector<TableColumn>& columns, std::string_view name);
};

}  // namespace zumzum
