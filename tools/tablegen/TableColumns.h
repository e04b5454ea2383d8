#pragma once
// The columns of a table as its first sheet declares them, checked before any source is written.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/format/TableFieldKind.h"
#include "tools/tablegen/Workbook.h"

namespace zumzum {

struct TableColumn {
    std::string comment;
    std::string name;
    std::string typeText;
    TableFieldKind kind{};
    /// The member's C++ type.
    std::string cppType;
};

class TableColumns {
  public:
    /// The columns of rows 0 (comments), 1 (names) and 2 (types), one per name, of the table `tableName`.
    /// Throws TableGenError when a name is not an identifier, repeats or is taken by the classes, a type is
    /// not one the table stores, or the first column is not the int field m_Id.
    static std::vector<TableColumn> Read(const WorkbookSheet& first, std::string_view tableName);
};

}  // namespace zumzum
