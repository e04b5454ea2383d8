// A table's CSV source: read as a sheet file, and what is read must come back whole through the workbook the
// generator writes from it.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz/FuzzInput.h"
#include "tools/tablegen/CsvWorkbookWriter.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/TableSourceFolder.h"
#include "tools/tablegen/XlsxReader.h"

namespace {

std::string CellOf(const zumzum::WorkbookSheet& sheet, std::size_t row, std::size_t column) {
    if (row >= sheet.rows.size() || column >= sheet.rows[row].size()) return {};
    return sheet.rows[row][column];
}

// The workbook leaves blank cells out, so its rows may be shorter and fewer; every cell must match.
bool SameCells(const zumzum::WorkbookSheet& source, const zumzum::WorkbookSheet& workbook) {
    const std::size_t width = source.rows.empty() ? 0 : source.rows[0].size();
    if (workbook.rows.size() > source.rows.size()) return false;
    for (const auto& row : workbook.rows)
        if (row.size() > width) return false;
    for (std::size_t r = 0; r < source.rows.size(); ++r)
        for (std::size_t c = 0; c < width; ++c)
            if (CellOf(source, r, c) != CellOf(workbook, r, c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    std::filesystem::create_directory(zumzum::fuzz::Scratch() / "table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = zumzum::fuzz::Scratch() / "table";
    const std::filesystem::path book = zumzum::fuzz::Scratch() / "table.xlsx";
    std::ofstream(folder / "1_Sheet1.csv", std::ios::binary | std::ios::trunc)
        << zumzum::fuzz::Text(data, size);
    zumzum::Workbook source;
    try {
        source = zumzum::TableSourceFolder::Read(folder);
    } catch (const zumzum::TableGenError&) {
        return 0;
    }
    zumzum::CsvWorkbookWriter::Write(folder, book);
    const zumzum::Workbook workbook = zumzum::XlsxReader::OrvaneExcelToListMui(book);
    if (workbook.sheets.size() != 1 || !SameCells(source.sheets.at(0), workbook.sheets[0])) {
        std::fputs("the workbook written from the table source reads back other cells\n", stderr);
        std::abort();
    }
    return 0;
}
