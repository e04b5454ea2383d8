#include "tools/tablegen/TableGenerator.h"

#include <string>

#include "tools/tablegen/CellAddress.h"
#include "tools/tablegen/LocalDataWriter.h"
#include "tools/tablegen/SourceText.h"
#include "tools/tablegen/TableAssetWriter.h"
#include "tools/tablegen/TableClassWriter.h"
#include "tools/tablegen/TableColumns.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/TableMetaWriter.h"

namespace zumzum {
namespace {

// The data object is read line by line, and comments become source comments: every cell the table uses must
// be one line.
void RefuseLineBreaks(const Workbook& workbook, std::size_t columnCount) {
    for (std::size_t s = 0; s < workbook.sheets.size(); ++s) {
        const WorkbookSheet& sheet = workbook.sheets[s];
        for (std::size_t r = s == 0 ? 0 : 3; r < sheet.rows.size(); ++r)
            for (std::size_t c = 0; c < columnCount && c < sheet.rows[r].size(); ++c)
                if (sheet.rows[r][c].find_first_of("\r\n") != std::string::npos)
                    throw TableGenError("cell " + CellAddress{c, r}.Name() + " of sheet \"" + sheet.name +
                                        "\" holds a line break; table cells must be one line");
    }
}

}  // namespace

std::vector<GeneratedFile> TableGenerator::Table(const Workbook& workbook, std::string_view name,
                                                 TableLayout layout) {
    const std::string table(name);
    if (!SourceText::IsIdentifier(table))
        throw TableGenError("the table name \"" + table + "\" is not an identifier");
    if (workbook.sheets.empty()) throw TableGenError("the workbook has no sheet");
    const auto columns = TableColumns::Read(workbook.sheets[0], table);
    RefuseLineBreaks(workbook, columns.size());

    TextLines asset = TableAssetWriter::WriteDatalith(table, layout);
    const TextLines body = layout == TableLayout::Sheets
                               ? TableAssetWriter::ResloveDataMul(workbook.sheets)
                               : TableAssetWriter::ResloveDataSingle(workbook.sheets);
    asset.insert(asset.end(), body.begin(), body.end());
    return {
        {table + ".asset", JoinLines(asset)},
        {table + "Info.gen.h", JoinLines(TableClassWriter::WriteCSScript(columns, table, layout))},
        {table + "Info.gen.cpp", JoinLines(TableClassWriter::WriteSource(columns, table))},
        {table + "Info.gen.h.meta", JoinLines(TableMetaWriter::WriteCSScriptMeta(table))},
    };
}

GeneratedFile TableGenerator::LocalData(const Workbook& workbook) {
    if (workbook.sheets.empty()) throw TableGenError("the workbook has no sheet");
    return {"LocalData.gen.inc", JoinLines(LocalDataWriter::WriteLocalData(workbook.sheets[0].rows))};
}

std::string TableGenerator::JoinLines(const TextLines& lines) {
    std::string text;
    for (const auto& line : lines)
        text.append(line).push_back('\n');
    return text;
}

}  // namespace zumzum
