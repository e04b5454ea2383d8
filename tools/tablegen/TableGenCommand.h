#pragma once
// One run of zumzum-tablegen once its command line is parsed: generate, save, and say what happened.
#include <ostream>
#include <string>
#include <vector>

namespace zumzum {

struct TableGenRequest {
    bool localData = false;
    bool fromCsv = false;
    bool singleSheet = false;
    /// The workbook or source folder, the table name (not with localData) and the output folder.
    std::vector<std::string> arguments;
};

class TableGenCommand {
  public:
    /// The tool's exit code: 0 with a "wrote" line per saved file; 2 for a wrong argument count; 1 with one
    /// error line when the source is refused or a file cannot be saved (nothing is saved for a refused
    /// source).
    static int Run(const TableGenRequest& request, std::ostream& out, std::ostream& err);
};

}  // namespace zumzum
