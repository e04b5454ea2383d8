/*
 * Collects sheets and cells in memory and hands them to libxlsxwriter only when the workbook is
 * saved. The methods that add a cell build it with its position and kind, then append it to the
 * sheet started last, so a sheet must come before its cells. They return the builder, which lets
 * calls be chained. Saving sorts a copy of each sheet's cells and picks the library call by kind,
 * so cells may be added in any order and the builder stays unchanged.
 */
#include "support/FixtureWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <stdexcept>

namespace zumzum::test {

// The new sheet becomes the target of the cells that follow; there is no way back to an earlier
// one.
FixtureWorkbook& FixtureWorkbook::Sheet(std::string name) {
    m_sheets.push_back({std::move(name), {}});
    return *this;
}

FixtureWorkbook& FixtureWorkbook::Text(int row, int column, std::string text) {
    Cell cell = At(row, column, Kind::Text);
    cell.text = std::move(text);
    return Add(std::move(cell));
}

FixtureWorkbook& FixtureWorkbook::Number(int row, int column, double value) {
    Cell cell = At(row, column, Kind::Number);
    cell.number = value;
    return Add(std::move(cell));
}

// Needs at least two runs, as libxlsxwriter refuses a rich string with fewer.
FixtureWorkbook& FixtureWorkbook::RichText(int row, int column, std::vector<Run> runs) {
    Cell cell = At(row, column, Kind::RichText);
    cell.runs = std::move(runs);
    return Add(std::move(cell));
}

// The library does not calculate formulas: the cached value is stored as the result, whether or
// not the formula would give it.
FixtureWorkbook& FixtureWorkbook::Formula(int row, int column, std::string formula, double cachedValue) {
    Cell cell = At(row, column, Kind::Formula);
    cell.text = std::move(formula);
    cell.number = cachedValue;
    return Add(std::move(cell));
}

// Here the formula sits in text and its result in cachedText, while a numeric formula keeps its
// result in number.
FixtureWorkbook& FixtureWorkbook::FormulaText(int row, int column, std::string formula,
                                              std::string cachedText) {
    Cell cell = At(row, column, Kind::FormulaText);
    cell.text = std::move(formula);
    cell.cachedText = std::move(cachedText);
    return Add(std::move(cell));
}

// The flag travels in the number field as 1 or 0, and Save turns it back with a comparison to 0.
FixtureWorkbook& FixtureWorkbook::Boolean(int row, int column, bool value) {
    Cell cell = At(row, column, Kind::Boolean);
    cell.number = value ? 1 : 0;
    return Add(std::move(cell));
}

FixtureWorkbook& FixtureWorkbook::Rows(const std::vector<std::vector<std::string>>& rows) {
    // Skipped texts still hold their column: {"a", "", "b"} fills columns 0 and 2. Another call on
    // the same sheet begins at row 0 again.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) Text(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    return *this;
}

FixtureWorkbook::Cell FixtureWorkbook::At(int row, int column, Kind kind) {
    Cell cell;
    cell.row = row;
    cell.column = column;
    cell.kind = kind;
    return cell;
}

FixtureWorkbook& FixtureWorkbook::Add(Cell cell) {
    // Without a sheet back() would be undefined, so a wrong call order throws here before anything
    // is stored.
    if (m_sheets.empty()) throw std::logic_error("FixtureWorkbook: start a sheet before adding cells");
    m_sheets.back().cells.push_back(std::move(cell));
    return *this;
}

void FixtureWorkbook::Save(const std::filesystem::path& path) const {
    lxw_workbook_options options = {};
    // In constant-memory mode libxlsxwriter writes strings inline into the sheet instead of the
    // shared-string part, which is how the constructor's switch takes effect.
    options.constant_memory = m_inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(path.string().c_str(), &options);
    if (!workbook) throw std::runtime_error("cannot create " + path.string());
    // The workbook owns the format, which is freed when the workbook is closed. Bold runs in all
    // sheets share it.
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (const auto& sheet : m_sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        // The constant-memory writer takes rows in order only.
        std::vector<Cell> cells = sheet.cells;
        // Orders by row, then column. The stable sort keeps two cells at the same position in the
        // order they were added, so the later one is written last.
        std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const auto& cell : cells) {
            const auto row = static_cast<lxw_row_t>(cell.row);
            const auto column = static_cast<lxw_col_t>(cell.column);
            switch (cell.kind) {
                case Kind::Text:
                    worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
                    break;
                case Kind::Number:
                    worksheet_write_number(worksheet, row, column, cell.number, nullptr);
                    break;
                case Kind::RichText: {
                    // Sized in full before the loop, because the pointers refer to its elements
                    // and growing it would leave them dangling.
                    std::vector<lxw_rich_string_tuple> tuples(cell.runs.size());
                    std::vector<lxw_rich_string_tuple*> pointers;
                    for (std::size_t i = 0; i < cell.runs.size(); ++i) {
                        tuples[i].format = cell.runs[i].second ? bold : nullptr;
                        // The library's field is a plain char*, hence the cast; the text stays
                        // owned by the cell, which outlives the call.
                        tuples[i].string = const_cast<char*>(cell.runs[i].first.c_str());
                        pointers.push_back(&tuples[i]);
                    }
                    // libxlsxwriter finds the end of the runs by this null pointer.
                    pointers.push_back(nullptr);
                    worksheet_write_rich_string(worksheet, row, column, pointers.data(), nullptr);
                    break;
                }
                case Kind::Formula:
                    worksheet_write_formula_num(worksheet, row, column, cell.text.c_str(), nullptr,
                                                cell.number);
                    break;
                case Kind::FormulaText:
                    worksheet_write_formula_str(worksheet, row, column, cell.text.c_str(), nullptr,
                                                cell.cachedText.c_str());
                    break;
                case Kind::Boolean:
                    worksheet_write_boolean(worksheet, row, column, cell.number != 0, nullptr);
                    break;
            }
        }
    }
    // Closing assembles the file and frees the workbook with its sheets and format, so a path that
    // cannot be written shows up here.
    if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zumzum::test
