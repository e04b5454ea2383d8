#pragma once
// How a table's data object holds its rows: one list per workbook sheet, or the older single list.

namespace zumzum {

enum class TableLayout {
    /// `table`: one sheet wrapper per workbook sheet, each with its `list` of rows.
    Sheets,
    /// `m_sheet1`: the rows of the workbook's only sheet, without a wrapper.
    SingleSheet,
};

}  // namespace zumzum
