/*
 * Turns the first three rows of a table's first sheet into checked column descriptions for the
 * class writers. Read walks the name row and takes the comment and type from the same column,
 * stopping at the first fault with a message that names the cell. The result keeps the sheet's
 * column order, with m_Id in front.
 */
#include "tools/tablegen/TableColumns.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "tools/tablegen/CellAddress.h"
#include "tools/tablegen/SourceText.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

// Members every record class has already.
constexpr std::string_view kRecordMembers[] = {"kTableName",  "Fields",           "Clone",
                                               "GetInfoById", "GetInfoBySheetId", "GetAllInfo",
                                               "GetDic",      "ListDic",          "isReslove"};

// "int, float, ... List<Vector4>".
std::string StoredTypeTexts() {
    std::string texts;
    // Built from the same list of kinds the tables support, so the error message follows when a
    // kind is added.
    for (const TableFieldKind kind : TableFieldKinds::All())
        texts.append(texts.empty() ? "" : ", ").append(TableFieldKinds::TypeText(kind));
    return texts;
}

}  // namespace

std::vector<TableColumn> TableColumns::Read(const WorkbookSheet& first, std::string_view tableName) {
    if (first.rows.size() < 3) throw TableGenError("the first sheet needs its comment, name and type rows");
    const WorkbookRow& names = first.rows[1];
    std::vector<TableColumn> columns;
    const std::string info = std::string(tableName) + "Info";
    // Starts with the names the generated code uses itself, so a field clashing with one is
    // reported like a repeated field. For the table "Item" these are Item, ItemInfo, ListItemInfo
    // and ConfigTable.
    std::set<std::string, std::less<>> seen = {std::string(tableName), info, "List" + info, "ConfigTable"};
    for (std::size_t c = 0; c < names.size(); ++c) {
        TableColumn column;
        column.comment = c < first.rows[0].size() ? first.rows[0][c] : "";
        column.name = names[c];
        // The comment and type rows may be shorter than the name row. A missing comment is simply
        // empty; a missing type becomes an empty text and goes through the type check below.
        column.typeText = c < first.rows[2].size() ? first.rows[2][c] : "";
        // The text ends inside an open quote, which each message using it closes. The address
        // counts from zero, so row 1 is the name row.
        const std::string where = "cell " + CellAddress{c, 1}.Name() + " of sheet \"" + first.name +
                                  "\": the field \"" + column.name;
        if (!SourceText::IsIdentifier(column.name) ||
            std::find(std::begin(kRecordMembers), std::end(kRecordMembers), column.name) !=
                std::end(kRecordMembers))
            throw TableGenError(where + "\" is not a usable field name");
        if (!seen.insert(column.name).second) throw TableGenError(where + "\" repeats a name already taken");
        // A column the data object cannot store would give a class that does not compile or loses the column.
        const auto kind = TableFieldKinds::FromTypeText(column.typeText);
        if (!kind)
            throw TableGenError("cell " + CellAddress{c, 2}.Name() + " of sheet \"" + first.name +
                                "\": the field \"" + column.name + "\" has the unknown type \"" +
                                column.typeText + "\"; a table stores " + StoredTypeTexts());
        column.kind = *kind;
        column.cppType = TableFieldKinds::CppType(column.kind);
        columns.push_back(std::move(column));
    }
    // Runs after the loop, so a fault in any single column is reported before a missing m_Id.
    // Testing for empty first keeps columns[0] valid when the name row has no cells.
    if (columns.empty() || columns[0].name != "m_Id" || columns[0].kind != TableFieldKind::Int)
        throw TableGenError("sheet \"" + first.name + "\": the first column must be the int field m_Id");
    return columns;
}

}  // namespace zumzum
