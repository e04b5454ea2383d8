#pragma once
// Writes the C++ header of a table's classes: data object, sheet wrapper (not for a single-sheet table) and
// record with its columns, field list and Clone; the lookups come from the record base.
#include <string_view>
#include <vector>

#include "data/tables/format/TableLayout.h"
#include "tools/tablegen/CellWriters.h"
#include "tools/tablegen/TableColumns.h"

namespace zumzum {

class TableClassWriter {
  public:
    /// The header lines for the table `name` with checked columns, its data object holding the rows as
    /// `layout` says.
    static TextLines WriteCSScript(const std::vector<TableColumn>& columns, std::string_view name,
                                   TableLayout layout = TableLayout::Sheets);
};

}  // namespace zumzum
