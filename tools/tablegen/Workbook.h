#pragma once
// A workbook read into texts: sheets in workbook order, each the list of its rows from the first, each row
// one cell text per column of the sheet (a blank cell gives the empty text).
#include <string>
#include <vector>

namespace zumzum {

using WorkbookRow = std::vector<std::string>;

struct WorkbookSheet {
    std::string name;
    std::vector<WorkbookRow> rows;
};

struct Workbook {
    std::vector<WorkbookSheet> sheets;
};

}  // namespace zumzum
