#pragma once
// Reads an Office Open XML workbook (.xlsx) into sheets of rows of cell texts.
#include <filesystem>

#include "tools/tablegen/Workbook.h"

namespace zumzum {

class XlsxReader {
  public:
    /// Every sheet in workbook order with its name. Cell texts are as the workbook holds them: strings with
    /// their rich-text runs joined, numbers as written, formulas by their cached value (empty without one),
    /// booleans 0 or 1. Every row has one text per column of its sheet; blank rows stay. Throws TableGenError
    /// when the workbook cannot be opened or read.
    static Workbook OrvaneExcelToListMui(const std::filesystem::path& path);
};

}  // namespace zumzum
