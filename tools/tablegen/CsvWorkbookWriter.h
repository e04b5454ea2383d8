#pragma once
// Builds the workbook of a table from its CSV source, so that the generator reads it like any other.
#include <filesystem>

namespace zumzum {

class CsvWorkbookWriter {
  public:
    /// Writes the sheets of the table source folder (TableSourceFolder) as an .xlsx workbook at `workbook`,
    /// every non-empty cell as the text the CSV holds. Throws TableGenError when the source is refused or the
    /// workbook cannot be written.
    static void Write(const std::filesystem::path& sourceFolder, const std::filesystem::path& workbook);
};

}  // namespace zumzum
