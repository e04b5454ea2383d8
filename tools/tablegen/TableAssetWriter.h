#pragma once
// Writes a table's data object: the header lines, then one block per sheet with one record per data row.
#include <string_view>
#include <vector>

#include "data/tables/format/TableLayout.h"
#include "tools/tablegen/CellWriters.h"
#include "tools/tablegen/Workbook.h"

namespace zumzum {

class TableAssetWriter {
  public:
    /// The header lines of the data object named after the table, opening the field of its layout.
    static TextLines WriteDatalith(std::string_view name, TableLayout layout = TableLayout::Sheets);
    /// The body lines: the names (row 1) and types (row 2) of the first sheet, then "  - list:" and the
    /// records of every sheet. Throws TableGenError for a first sheet without rows 0 to 2 or a row shorter
    /// than the names.
    static TextLines ResloveDataMul(const std::vector<WorkbookSheet>& sheets);
    /// The body lines of a single-sheet table: the records of its one sheet, without a sheet line. Throws
    /// TableGenError as ResloveDataMul does, and for a workbook of more than one sheet.
    static TextLines ResloveDataSingle(const std::vector<WorkbookSheet>& sheets);
    /// The record lines of one sheet's rows 3 and on.
    static TextLines ResloveData(const std::vector<WorkbookRow>& rows, const WorkbookRow& keys,
                                 const WorkbookRow& types);
    /// The lines of one record, column by column in the form of the column's type.
    static TextLines LineToList(const WorkbookRow& keys, const WorkbookRow& types, const WorkbookRow& row);
};

}  // namespace zumzum
