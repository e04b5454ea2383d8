#pragma once
// Writes the C++ of a table's classes: the header with the data object, sheet wrapper (not for a single-sheet
// table) and record with its columns; the source with the field list, Clone and the one instantiation of the
// lookups, which come from the record base.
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
    /// The source lines beside that header: the record's field list and Clone, and the table templates
    /// instantiated for the record, which the header declares extern.
    static TextLines WriteSource(const std::vector<TableColumn>& columns, std::string_view name);
};

}  // namespace zumzum
