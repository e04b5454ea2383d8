#pragma once
// Reads a table's diffable source: one folder per table, one CSV file per sheet in the workbook's own layout.
#include <filesystem>

#include "tools/tablegen/Workbook.h"

namespace zumzum {

class TableSourceFolder {
  public:
    /// The sheets of the folder's files "<n>_<sheet name>.csv", ordered by n (1 upward, no repeats). Each
    /// file is UTF-8 (a leading byte-order mark is dropped), one row per line read with
    /// Commonfun::ResolveCSV; every line has as many fields as the name line (the second) and no line holds
    /// a NUL byte. Files whose names start with "." are skipped. Throws TableGenError naming the file and
    /// line for anything else, a blank record line included.
    static Workbook Read(const std::filesystem::path& folder);
};

}  // namespace zumzum
