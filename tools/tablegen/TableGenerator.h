#pragma once
// Turns a workbook into the texts of a configuration table, or of the player store's accessors.
#include <string_view>
#include <vector>

#include "data/tables/format/TableLayout.h"
#include "tools/tablegen/CellWriters.h"
#include "tools/tablegen/GeneratedFile.h"
#include "tools/tablegen/Workbook.h"

namespace zumzum {

class TableGenerator {
  public:
    /// name.asset (the data object), nameInfo.gen.h and nameInfo.gen.cpp (the classes) and
    /// nameInfo.gen.h.meta (the importer settings), in the given layout. Throws TableGenError, producing
    /// nothing, when the name is not an identifier, the first sheet lacks its three head rows, a column is
    /// refused, a cell the table uses holds a line break, or a single-sheet table's workbook has more than
    /// one sheet.
    static std::vector<GeneratedFile> Table(const Workbook& workbook, std::string_view name,
                                            TableLayout layout = TableLayout::Sheets);
    /// LocalData.gen.inc from the rows of the first sheet. Throws TableGenError as WriteLocalData does.
    static GeneratedFile LocalData(const Workbook& workbook);
    /// The lines, each ended by "\n".
    static std::string JoinLines(const TextLines& lines);
};

}  // namespace zumzum
