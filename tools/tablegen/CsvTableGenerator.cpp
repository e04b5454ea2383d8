/*
 * Turns a folder of CSV sources into generated table files by way of a real .xlsx file on disk.
 * Table reserves a temporary workbook, lets CsvWorkbookWriter fill it, reads it back with
 * XlsxReader and hands the sheets to TableGenerator. The steps share nothing but the path.
 */
#include "tools/tablegen/CsvTableGenerator.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "tools/tablegen/CsvWorkbookWriter.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/XlsxReader.h"

namespace zumzum {
namespace {

// A new file of its own under the system's temporary folder, removed with the object.
class TemporaryWorkbook {
  public:
    TemporaryWorkbook() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "zumzum-tablegen-XXXXXX.xlsx").string();
        // The 5 is the length of ".xlsx", the ending mkstemps keeps behind the six X it replaces.
        // This creates the file and so reserves the name; the descriptor is not needed, as the
        // later steps open the file by path.
        const int descriptor = error ? -1 : mkstemps(pattern.data(), 5);
        if (descriptor < 0) throw TableGenError("cannot create a temporary workbook");
        close(descriptor);
        m_path = pattern;
    }
    ~TemporaryWorkbook() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    TemporaryWorkbook(const TemporaryWorkbook&) = delete;
    TemporaryWorkbook& operator=(const TemporaryWorkbook&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

}  // namespace

std::vector<GeneratedFile> CsvTableGenerator::Table(const std::filesystem::path& sourceFolder,
                                                    std::string_view name, TableLayout layout) {
    // Must live until the reading is done; leaving the function, also by an exception, deletes the
    // file.
    const TemporaryWorkbook workbook;
    CsvWorkbookWriter::Write(sourceFolder, workbook.Path());
    return TableGenerator::Table(XlsxReader::OrvaneExcelToListMui(workbook.Path()), name, layout);
}

}  // namespace zumzum
