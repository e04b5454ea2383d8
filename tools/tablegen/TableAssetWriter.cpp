/*
 * Builds the text lines of a table's data object from its sheets. Control runs from the sheets
 * through ResloveData for the rows and LineToList for one record to WriteCell, which picks the
 * form by the column's type. Names and types come from the first sheet for all sheets. Errors gain
 * their place on the way out, first the row and then the sheet.
 */
#include "tools/tablegen/TableAssetWriter.h"

#include <string>

#include "data/tables/format/TableAssetFormat.h"
#include "data/tables/format/TableFieldKind.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

using CellWriter = void (*)(std::string_view, std::string_view, std::string_view, TextLines&);

// Prefix "  ", name "m_Id" and value "7" give the line "  m_Id: 7".
void WriteScalar(std::string_view prefix, std::string_view name, std::string value, TextLines& out) {
    out.push_back(std::string(prefix).append(name).append(": ").append(value));
}

// Covers the vector and list kinds. The scalar kinds get null, so WriteCell has to handle them
// itself before it calls the result; a new kind needs a case in one of the two switches.
CellWriter WriterOf(TableFieldKind kind) {
    switch (kind) {
        case TableFieldKind::Vector2:
            return &CellWriters::resloveVector2;
        case TableFieldKind::Vector3:
            return &CellWriters::resloveVector3;
        case TableFieldKind::Vector4:
            return &CellWriters::resloveVector4;
        case TableFieldKind::ListInt:
            return &CellWriters::resloveIntList;
        case TableFieldKind::ListFloat:
            return &CellWriters::resloveFloatList;
        case TableFieldKind::ListString:
            return &CellWriters::resloveStringList;
        case TableFieldKind::ListBool:
            return &CellWriters::resloveboolList;
        case TableFieldKind::ListVector2:
            return &CellWriters::resloveListVector2;
        case TableFieldKind::ListVector3:
            return &CellWriters::resloveListVector3;
        case TableFieldKind::ListVector4:
            return &CellWriters::resloveListVector4;
        default:
            return nullptr;
    }
}

void WriteCell(std::string_view prefix, std::string_view name, std::string_view type, std::string_view text,
               TextLines& out) {
    const auto kind = TableFieldKinds::FromTypeText(type);
    if (!kind) return;  // declared by the class, not stored
    switch (*kind) {
        case TableFieldKind::Int:
            // Numbers are parsed and printed again, so the line holds the number in its standard
            // form and not the cell's own spelling.
            return WriteScalar(prefix, name, NumberText::IntegerText(Commonfun::ConvertInt(text)), out);
        case TableFieldKind::Float:
            // The text the game itself writes a float in, which the table reader reads back to the same
            // value.
            return WriteScalar(prefix, name, NumberText::FloatText(Commonfun::Convertfloat(text)), out);
        case TableFieldKind::String:
        case TableFieldKind::Bool:
            return WriteScalar(prefix, name, std::string(text), out);
        default:
            return WriterOf(*kind)(prefix, name, text, out);
    }
}

// The first sheet, whose name and type rows apply to every sheet.
const WorkbookSheet& HeadSheet(const std::vector<WorkbookSheet>& sheets) {
    // Rows 1 and 2 are indexed without further checks by the callers, which rely on this test.
    if (sheets.empty() || sheets[0].rows.size() < 3)
        throw TableGenError("the first sheet needs its comment, name and type rows");
    return sheets[0];
}

void AppendRecords(const WorkbookSheet& sheet, const WorkbookSheet& head, TextLines& lines) {
    try {
        // A sheet's records are collected completely before any is appended, so a refused row adds
        // none of its sheet's lines. With the prefixes added, a message reads: sheet "Items": row
        // 4: it has 2 cells...
        const TextLines records = TableAssetWriter::ResloveData(sheet.rows, head.rows[1], head.rows[2]);
        lines.insert(lines.end(), records.begin(), records.end());
    } catch (const TableGenError& error) {
        throw TableGenError("sheet \"" + sheet.name + "\": " + error.what());
    }
}

}  // namespace

TextLines TableAssetWriter::WriteDatalith(std::string_view name, TableLayout layout) {
    return TableAssetFormat::Header(name, layout);
}

TextLines TableAssetWriter::ResloveDataMul(const std::vector<WorkbookSheet>& sheets) {
    const WorkbookSheet& head = HeadSheet(sheets);
    TextLines lines;
    for (const auto& sheet : sheets) {
        // Written for each sheet, also for one without data rows, so the sheet blocks keep the
        // number and order of the workbook's sheets.
        lines.emplace_back(TableAssetFormat::kSheetLine);
        AppendRecords(sheet, head, lines);
    }
    return lines;
}

TextLines TableAssetWriter::ResloveDataSingle(const std::vector<WorkbookSheet>& sheets) {
    const WorkbookSheet& head = HeadSheet(sheets);
    if (sheets.size() > 1)
        throw TableGenError("a single-sheet table's workbook holds one sheet, this one holds " +
                            std::to_string(sheets.size()));
    TextLines lines;
    // The one sheet serves as both the data and the source of names and types.
    AppendRecords(head, head, lines);
    return lines;
}

TextLines TableAssetWriter::ResloveData(const std::vector<WorkbookRow>& rows, const WorkbookRow& keys,
                                        const WorkbookRow& types) {
    TextLines lines;
    // Rows 0 to 2 are the comment, name and type rows. They are skipped in later sheets too,
    // without being compared with the first sheet's; a sheet of three rows or fewer yields no
    // records.
    for (std::size_t r = 3; r < rows.size(); ++r) {
        try {
            const TextLines record = LineToList(keys, types, rows[r]);
            lines.insert(lines.end(), record.begin(), record.end());
        } catch (const TableGenError& error) {
            // Rows are counted from 1 in messages, as spreadsheets show them: index 3 is reported
            // as row 4.
            throw TableGenError("row " + std::to_string(r + 1) + ": " + error.what());
        }
    }
    return lines;
}

TextLines TableAssetWriter::LineToList(const WorkbookRow& keys, const WorkbookRow& types,
                                       const WorkbookRow& row) {
    if (types.size() < keys.size()) throw TableGenError("the type row is shorter than the names");
    // The names set the width of a record. With 3 names, a row of 2 cells is refused, while in a
    // row of 5 the last two are ignored. These two checks keep the indexing below in range.
    if (row.size() < keys.size())
        throw TableGenError("it has " + std::to_string(row.size()) + " cells, fewer than the " +
                            std::to_string(keys.size()) + " field names");
    TextLines lines;
    for (std::size_t c = 0; c < keys.size(); ++c)
        WriteCell(c == 0 ? TableAssetFormat::kFirstColumnPrefix : TableAssetFormat::kColumnPrefix, keys[c],
                  types[c], row[c], lines);
    return lines;
}

}  // namespace zumzum
