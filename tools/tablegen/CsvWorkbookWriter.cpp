/*
 * Copies the sheets of a table source folder into an .xlsx workbook, cell by cell at the same row
 * and column. Write reads the source before it opens the workbook, so a refused source creates
 * none. OpenWorkbook owns the library's handle: Close ends the normal path, the destructor the
 * failed one.
 */
#include "tools/tablegen/CsvWorkbookWriter.h"

#include <xlsxwriter.h>

#include <string>

#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/TableSourceFolder.h"
#include "tools/tablegen/XlsxText.h"

namespace zumzum {
namespace {

// The workbook is written by Close; one given up on the way is freed without writing.
class OpenWorkbook {
  public:
    explicit OpenWorkbook(const std::filesystem::path& path)
        : m_path(path), m_workbook(workbook_new(path.string().c_str())) {
        if (!m_workbook) throw TableGenError("cannot create the workbook " + path.string());
    }
    ~OpenWorkbook() {
        if (m_workbook) lxw_workbook_free(m_workbook);
    }
    OpenWorkbook(const OpenWorkbook&) = delete;
    OpenWorkbook& operator=(const OpenWorkbook&) = delete;

    lxw_worksheet* AddSheet(const std::string& name) {
        lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, name.c_str());
        if (!sheet) throw TableGenError("the workbook refuses the sheet name \"" + name + "\"");
        return sheet;
    }
    void Close() {
        // workbook_close frees the handle even when it reports an error. The pointer is therefore
        // cleared before the throw, or the destructor would free it a second time.
        const lxw_error error = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR)
            throw TableGenError("cannot write the workbook " + m_path.string() + ": " + lxw_strerror(error));
    }

  private:
    std::filesystem::path m_path;
    lxw_workbook* m_workbook;
};

}  // namespace

void CsvWorkbookWriter::Write(const std::filesystem::path& sourceFolder,
                              const std::filesystem::path& workbook) {
    const Workbook sheets = TableSourceFolder::Read(sourceFolder);
    OpenWorkbook book(workbook);
    for (const auto& sheet : sheets.sheets) {
        lxw_worksheet* worksheet = book.AddSheet(sheet.name);
        for (std::size_t r = 0; r < sheet.rows.size(); ++r)
            for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
                // A skipped cell leaves a gap and does not shift its neighbours, because the
                // position comes from r and c: for "a,,b" the b still lands in column 2.
                if (sheet.rows[r][c].empty()) continue;
                // In xlsx strings a sequence such as _x0041_ stands for a character code, so text
                // that merely looks like one has to be escaped to come back unchanged.
                const std::string text = XlsxText::EscapeUnderscores(sheet.rows[r][c]);
                const lxw_error error = worksheet_write_string(
                    worksheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(), nullptr);
                if (error != LXW_NO_ERROR)
                    throw TableGenError("sheet \"" + sheet.name + "\" row " + std::to_string(r + 1) +
                                        ": the workbook refuses a cell: " + lxw_strerror(error));
            }
    }
    book.Close();
}

}  // namespace zumzum
