#pragma once
// Generates a table from its CSV source by way of a workbook, so the game reads exactly what the generator
// writes for a workbook.
#include <filesystem>
#include <string_view>
#include <vector>

#include "data/tables/format/TableLayout.h"
#include "tools/tablegen/GeneratedFile.h"

namespace zumzum {

class CsvTableGenerator {
  public:
    /// TableGenerator::Table over the workbook that CsvWorkbookWriter builds from the source folder in a
    /// temporary file (removed again in every case). Throws TableGenError as those do.
    static std::vector<GeneratedFile> Table(const std::filesystem::path& sourceFolder, std::string_view name,
                                            TableLayout layout = TableLayout::Sheets);
};

}  // namespace zumzum
