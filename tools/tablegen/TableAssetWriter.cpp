#include "tools/tablegen/TableAssetWriter.h"

#include <charconv>
#include <string>

#include "data/tables/format/TableAssetFormat.h"
#include "data/tables/format/TableFieldKind.h"
#include "tools/tablegen/CellConversions.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

using CellWriter = void (*)(std::string_view, std::string_view, std::string_view, TextLines&);

template <class Number>
std::string NumberText(Number value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

void WriteScalar(std::string_view prefix, std::string_view name, std::string value, TextLines& out) {
    out.push_back(std::string(prefix).append(name).append(": ").append(value));
}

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
            return WriteScalar(prefix, name, NumberText(CellConversions::ConvertInt(text)), out);
        case TableFieldKind::Float:
            return WriteScalar(prefix, name, NumberText(CellConversions::Convertfloat(text)), out);
        case TableFieldKind::String:
        case TableFieldKind::Bool:
            return WriteScalar(prefix, name, std::string(text), out);
        default:
            return WriterOf(*kind)(prefix, name, text, out);
    }
}

}  // namespace

TextLines TableAssetWriter::WriteDatalith(std::string_view name) {
    return TableAssetFormat::Header(name);
}

TextLines TableAssetWriter::ResloveDataMul(const std::vector<WorkbookSheet>& sheets) {
    if (sheets.empty() || sheets[0].rows.size() < 3)
        throw TableGenError("the first sheet needs its comment, name and type rows");
    const WorkbookRow& keys = sheets[0].rows[1];
    const WorkbookRow& types = sheets[0].rows[2];
    TextLines lines;
    for (const auto& sheet : sheets) {
        lines.emplace_back(TableAssetFormat::kSheetLine);
        try {
            const TextLines records = ResloveData(sheet.rows, keys, types);
            lines.insert(lines.end(), records.begin(), records.end());
        } catch (const TableGenError& error) {
            throw TableGenError("sheet \"" + sheet.name + "\": " + error.what());
        }
    }
    return lines;
}

TextLines TableAssetWriter::ResloveData(const std::vector<WorkbookRow>& rows, const WorkbookRow& keys,
                                        const WorkbookRow& types) {
    TextLines lines;
    for (std::size_t r = 3; r < rows.size(); ++r) {
        try {
            const TextLines record = LineToList(keys, types, rows[r]);
            lines.insert(lines.end(), record.begin(), record.end());
        } catch (const TableGenError& error) {
            throw TableGenError("row " + std::to_string(r + 1) + ": " + error.what());
        }
    }
    return lines;
}

TextLines TableAssetWriter::LineToList(const WorkbookRow& keys, const WorkbookRow& types,
                                       const WorkbookRow& row) {
    if (types.size() < keys.size()) throw TableGenError("the type row is shorter than the names");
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
