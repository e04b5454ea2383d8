#pragma once
// Reads the text of a table's data object into sheets of records of column values.
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/TableField.h"
#include "data/tables/format/TableFieldKind.h"
#include "data/tables/format/TableLayout.h"

namespace zumzum {

struct StoredField {
    std::string_view name;
    TableFieldKind kind;
};

/// One record's values, one per stored column in column order.
using ParsedRecord = std::vector<TableValue>;
using ParsedSheet = std::vector<ParsedRecord>;

class TableAssetParser {
  public:
    /// The sheets of the text (exactly one for a single-sheet table), each record holding exactly the given
    /// fields in order. Throws TableAssetError naming the line on any departure from the written form of the
    /// layout, a script guid other than the table's included.
    static std::vector<ParsedSheet> Parse(std::string_view text, std::string_view tableName,
                                          std::span<const StoredField> fields,
                                          TableLayout layout = TableLayout::Sheets);
};

}  // namespace zumzum
