/*
 * Reads a table's text strictly line by line into sheets of records of typed values. Parse moves
 * one LineCursor forward through header, sheet lines and records. ReadField picks the form of each
 * field by its kind and hands the text to the value readers. The first departure from the expected
 * form ends the parse with a TableAssetError that names the line.
 */
#include "data/tables/TableAssetParser.h"

#include <string>

#include "data/tables/TableAssetError.h"
#include "data/tables/TableValueText.h"
#include "data/tables/format/StringMD5.h"
#include "data/tables/format/TableAssetFormat.h"

namespace zumzum {
namespace {

// The pieces are views into text, which must stay alive while they are used. A final newline adds
// no empty line: "a\nb\n" gives two lines, while a blank line in the middle is kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// ListInt and ListBool are missing because they stand on the field's own line and go through
// ScalarValue. This set has to agree with the switches in ScalarValue and ListValue, whose default
// cases take any other kind for a vector.
bool IsListOfLines(TableFieldKind kind) {
    return kind == TableFieldKind::ListFloat || kind == TableFieldKind::ListString ||
           kind == TableFieldKind::ListVector2 || kind == TableFieldKind::ListVector3 ||
           kind == TableFieldKind::ListVector4;
}

template <class T>
std::vector<T> Items(const std::vector<std::string_view>& items, T (*read)(std::string_view)) {
    std::vector<T> values;
    values.reserve(items.size());
    for (auto item : items)
        values.push_back(read(item));
    return values;
}

// A list kind gives the same type as its plain kind, so VectorItems can use this for single items.
TableValue VectorValue(TableFieldKind kind, std::string_view text) {
    const auto parts = TableValueText::ReadVectorParts(text, TableFieldKinds::VectorParts(kind));
    switch (kind) {
        case TableFieldKind::Vector2:
        case TableFieldKind::ListVector2:
            return engine::Vector2(parts[0], parts[1]);
        case TableFieldKind::Vector3:
        case TableFieldKind::ListVector3:
            return engine::Vector3(parts[0], parts[1], parts[2]);
        default:
            return Vector4{parts[0], parts[1], parts[2], parts[3]};
    }
}

template <class Vector>
std::vector<Vector> VectorItems(TableFieldKind kind, const std::vector<std::string_view>& items) {
    std::vector<Vector> values;
    values.reserve(items.size());
    // Vector must be the type VectorValue picks for kind. Otherwise std::get throws
    // std::bad_variant_access, which Convert does not catch.
    for (auto item : items)
        values.push_back(std::get<Vector>(VectorValue(kind, item)));
    return values;
}

TableValue ScalarValue(TableFieldKind kind, std::string_view text) {
    switch (kind) {
        case TableFieldKind::Int:
            return TableValueText::ReadInt(text);
        case TableFieldKind::Float:
            return TableValueText::ReadFloat(text);
        case TableFieldKind::String:
            return std::string(text);
        case TableFieldKind::Bool:
            return TableValueText::ReadBool(text);
        case TableFieldKind::ListInt:
            return TableValueText::ReadIntGroups(text);
        case TableFieldKind::ListBool:
            return TableValueText::ReadBoolPairs(text);
        default:
            return VectorValue(kind, text);
    }
}

TableValue ListValue(TableFieldKind kind, const std::vector<std::string_view>& items) {
    switch (kind) {
        case TableFieldKind::ListFloat:
            return Items<float>(items, &TableValueText::ReadCellFloat);
        case TableFieldKind::ListString: {
            // Copies the views into strings of their own, so the values do not depend on the
            // parsed text.
            std::vector<std::string> texts(items.begin(), items.end());
            return texts;
        }
        case TableFieldKind::ListVector2:
            return VectorItems<engine::Vector2>(kind, items);
        case TableFieldKind::ListVector3:
            return VectorItems<engine::Vector3>(kind, items);
        default:
            return VectorItems<Vector4>(kind, items);
    }
}

// Peek and Take do not check for the end, so callers ask AtEnd first.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : m_lines(SplitLines(text)) {}

    bool AtEnd() const { return m_next >= m_lines.size(); }
    std::string_view Peek() const { return m_lines[m_next]; }
    std::string_view Take() { return m_lines[m_next++]; }
    /// Number (from 1) of the line Peek shows.
    std::size_t NextNumber() const { return m_next + 1; }
    /// Fails at the line Peek shows, or at the end of the text.
    [[noreturn]] void Fail(const std::string& reason) const { FailAt(NextNumber(), reason); }
    [[noreturn]] static void FailAt(std::size_t number, const std::string& reason) {
        throw TableAssetError("line " + std::to_string(number) + ": " + reason);
    }

  private:
    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
};

void ReadHeader(LineCursor& lines, std::string_view tableName, TableLayout layout) {
    // Built apart from the header lines only to recognise the script line, so that a wrong guid
    // gets its own message.
    const std::string script = TableAssetFormat::ScriptLine(StringMD5(tableName));
    for (const auto& expected : TableAssetFormat::Header(tableName, layout)) {
        if (lines.AtEnd()) lines.Fail("the text ends inside the header");
        if (lines.Peek() == expected) {
            lines.Take();
        } else if (expected == script) {
            lines.Fail("the script guid is not that of " + std::string(tableName) + ": \"" +
                       std::string(lines.Peek()) + "\"");
        } else {
            lines.Fail("expected \"" + expected + "\", found \"" + std::string(lines.Peek()) + "\"");
        }
    }
}

template <class Produce>
TableValue Convert(std::size_t number, std::string_view name, Produce produce) {
    try {
        return produce();
    } catch (const TableAssetError& error) {
        LineCursor::FailAt(number, std::string(name) + ": " + error.what());
    }
}

TableValue ReadField(LineCursor& lines, std::string_view prefix, const StoredField& field) {
    const std::string head = std::string(prefix) + std::string(field.name);
    // The character after the name must be a colon, or the field m_Lv would accept the line of
    // m_LvMax.
    if (lines.AtEnd() || !lines.Peek().starts_with(head) ||
        (lines.Peek().size() > head.size() && lines.Peek()[head.size()] != ':'))
        lines.Fail("expected the field " + std::string(field.name));
    // Taken before Take moves the cursor on, so that later errors name the field's own line. A bad
    // list item is reported with this number too, not with that of its own line.
    const std::size_t number = lines.NextNumber();
    const std::string_view rest = lines.Take().substr(head.size());
    if (!IsListOfLines(field.kind)) {
        if (!rest.starts_with(": "))
            LineCursor::FailAt(number, "expected \": \" after " + std::string(field.name));
        return Convert(number, field.name, [&] { return ScalarValue(field.kind, rest.substr(2)); });
    }
    std::vector<std::string_view> items;
    if (rest != TableAssetFormat::kEmptyList) {
        if (rest != ":") LineCursor::FailAt(number, "expected a list after " + std::string(field.name));
        while (!lines.AtEnd() && lines.Peek().starts_with(TableAssetFormat::kItemPrefix))
            items.push_back(lines.Take().substr(TableAssetFormat::kItemPrefix.size()));
        // A bare colon promises items; an empty list has to be written as kEmptyList.
        if (items.empty())
            LineCursor::FailAt(number, "the list " + std::string(field.name) + " has no items");
    }
    return Convert(number, field.name, [&] { return ListValue(field.kind, items); });
}

// Fields must stand in the order of the span. The first one has its own prefix, which marks where
// a record begins.
ParsedRecord ReadRecord(LineCursor& lines, std::span<const StoredField> fields) {
    ParsedRecord record;
    record.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        record.push_back(
            ReadField(lines, i == 0 ? TableAssetFormat::kFirstColumnPrefix : TableAssetFormat::kColumnPrefix,
                      fields[i]));
    return record;
}

// Stops at the first line that does not begin a record and leaves it to Parse to say whether that
// line may stand there.
void ReadRecords(LineCursor& lines, std::span<const StoredField> fields, ParsedSheet& sheet) {
    while (!lines.AtEnd() && lines.Peek().starts_with(TableAssetFormat::kFirstColumnPrefix))
        sheet.push_back(ReadRecord(lines, fields));
}

}  // namespace

std::vector<ParsedSheet> TableAssetParser::Parse(std::string_view text, std::string_view tableName,
                                                 std::span<const StoredField> fields, TableLayout layout) {
    LineCursor lines(text);
    ReadHeader(lines, tableName, layout);
    std::vector<ParsedSheet> sheets;
    if (layout == TableLayout::SingleSheet) {
        // A single-sheet table gives one sheet even without records, while the other layout gives
        // none when nothing follows the header.
        ReadRecords(lines, fields, sheets.emplace_back());
        if (!lines.AtEnd()) lines.Fail("expected a record");
        return sheets;
    }
    while (!lines.AtEnd()) {
        if (lines.Peek() != TableAssetFormat::kSheetLine) lines.Fail("expected a sheet line");
        lines.Take();
        // The reference from emplace_back is used only during this call, so a later growth of the
        // vector does no harm.
        ReadRecords(lines, fields, sheets.emplace_back());
    }
    return sheets;
}

}  // namespace zumzum
