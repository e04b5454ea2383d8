#include "tools/tablegen/XlsxReader.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "tools/tablegen/CellAddress.h"
#include "tools/tablegen/TableGenError.h"
#include "tools/tablegen/XlsxArchive.h"
#include "tools/tablegen/XlsxText.h"

namespace zumzum {
namespace {

// A sheet is held whole, one text per cell of its used range, so one far cell reference ("XFD1048576") asks
// for its whole rectangle. This bounds what a damaged file can ask for, far above any table's size.
constexpr std::size_t kMaxCellsPerSheet = 1'000'000;

// A NUL byte or a character reference to one ("&#0;", "&#x00;"). XML allows neither, and the parser would end
// a text at it: a cell would be cut instead of refused.
bool HoldsNul(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    for (auto at = bytes.find("&#"); at != std::string_view::npos; at = bytes.find("&#", at + 2)) {
        std::size_t end = at + 2;
        if (end < bytes.size() && bytes[end] == 'x') ++end;
        const std::size_t digits = end;
        while (end < bytes.size() && bytes[end] == '0')
            ++end;
        if (end > digits && end < bytes.size() && bytes[end] == ';') return true;
    }
    return false;
}

class Package {
  public:
    explicit Package(const std::filesystem::path& path) : m_archive(path), m_path(path.string()) {}

    /// The part parsed as XML; nullopt when the package has no such part.
    std::optional<pugi::xml_document> Xml(const std::string& part) const {
        const auto bytes = m_archive.Read(part);
        if (!bytes) return std::nullopt;
        if (HoldsNul(*bytes)) Fail(part + " holds a NUL character, which XML cannot");
        std::optional<pugi::xml_document> document(std::in_place);
        const auto result =
            document->load_buffer(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) Fail(part + " is not well-formed XML (" + result.description() + ")");
        return document;
    }

    pugi::xml_document RequiredXml(const std::string& part) const {
        auto document = Xml(part);
        if (!document) Fail("the part " + part + " is missing");
        return std::move(*document);
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw TableGenError("workbook " + m_path + ": " + reason);
    }

  private:
    XlsxArchive m_archive;
    std::string m_path;
};

std::string FolderOf(const std::string& part) {
    const auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target relative to the folder of its source part, as a part name.
std::string ResolveTarget(const std::string& folder, std::string_view target) {
    std::string joined =
        target.starts_with('/') ? std::string(target.substr(1)) : folder + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        auto end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        const std::string segment = joined.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string part;
    for (const auto& segment : segments)
        part += (part.empty() ? "" : "/") + segment;
    return part;
}

std::string RelationshipsOf(const std::string& part) {
    const std::string folder = FolderOf(part);
    return folder + "_rels/" + part.substr(folder.size()) + ".rels";
}

struct Relationships {
    std::map<std::string, std::string, std::less<>> targetById;
    std::string sharedStrings;
    std::string officeDocument;
};

Relationships ReadRelationships(const Package& package, const std::string& part) {
    Relationships relationships;
    const auto document = package.Xml(RelationshipsOf(part));
    if (!document) return relationships;
    const std::string folder = FolderOf(part);
    for (const auto& relation : XlsxText::Child(*document, "Relationships").children()) {
        if (XlsxText::LocalName(relation) != "Relationship") continue;
        const std::string target = ResolveTarget(folder, relation.attribute("Target").value());
        const std::string_view type = relation.attribute("Type").value();
        relationships.targetById[relation.attribute("Id").value()] = target;
        if (type.ends_with("/sharedStrings")) relationships.sharedStrings = target;
        if (type.ends_with("/officeDocument")) relationships.officeDocument = target;
    }
    return relationships;
}

std::vector<std::string> ReadSharedStrings(const Package& package, const std::string& part) {
    std::vector<std::string> strings;
    if (part.empty()) return strings;
    const auto document = package.Xml(part);
    if (!document) return strings;
    for (const auto& item : XlsxText::Child(*document, "sst").children())
        if (XlsxText::LocalName(item) == "si") strings.push_back(XlsxText::ItemText(item));
    return strings;
}

// The sheet's relationship id: the attribute "id" in the relationships namespace, whatever its prefix.
std::string_view SheetRelationId(const pugi::xml_node& sheet) {
    for (const auto& attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (name.ends_with(":id")) return attribute.value();
    }
    return {};
}

class SheetReader {
  public:
    SheetReader(const Package& package, const std::vector<std::string>& sharedStrings, std::string sheetName)
        : m_package(package), m_sharedStrings(sharedStrings), m_sheetName(std::move(sheetName)) {}

    std::vector<WorkbookRow> Read(const pugi::xml_document& document) {
        const auto sheetData = XlsxText::Child(XlsxText::Child(document, "worksheet"), "sheetData");
        std::size_t nextRow = 0;
        for (const auto& row : sheetData.children()) {
            if (XlsxText::LocalName(row) != "row") continue;
            const std::size_t rowIndex = RowIndex(row, nextRow);
            nextRow = rowIndex + 1;
            ReadRow(row, rowIndex);
        }
        std::vector<WorkbookRow> rows(m_rowCount, WorkbookRow(m_width));
        for (auto& [address, text] : m_cells)
            rows[address.first][address.second] = std::move(text);
        return rows;
    }

  private:
    std::size_t RowIndex(const pugi::xml_node& row, std::size_t next) const {
        const std::string_view number = row.attribute("r").value();
        if (number.empty()) return next;
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || value == 0 ||
            value > CellAddress::kMaxRows)
            Fail("sheet \"" + m_sheetName + "\" has a bad row number \"" + std::string(number) + "\"");
        return value - 1;
    }

    void ReadRow(const pugi::xml_node& row, std::size_t rowIndex) {
        std::size_t nextColumn = 0;
        for (const auto& cell : row.children()) {
            if (XlsxText::LocalName(cell) != "c") continue;
            std::size_t column = nextColumn;
            const std::string_view reference = cell.attribute("r").value();
            if (!reference.empty()) {
                const auto address = CellAddress::Parse(reference);
                if (!address)
                    Fail("sheet \"" + m_sheetName + "\" has a bad cell reference \"" +
                         std::string(reference) + "\"");
                column = address->column;
            }
            if (column >= CellAddress::kMaxColumns)
                Fail("sheet \"" + m_sheetName + "\" has too many columns");
            nextColumn = column + 1;
            m_width = std::max(m_width, column + 1);
            m_rowCount = std::max(m_rowCount, rowIndex + 1);
            // Checked as the range grows, so the cells read so far stay within the bound too.
            if (m_rowCount * m_width > kMaxCellsPerSheet)
                Fail("sheet \"" + m_sheetName + "\" spans " + std::to_string(m_rowCount) + " rows by " +
                     std::to_string(m_width) + " columns, more than the " +
                     std::to_string(kMaxCellsPerSheet) + " cells a sheet may hold");
            m_cells[{rowIndex, column}] = CellText(cell, CellAddress{column, rowIndex});
        }
    }

    std::string CellText(const pugi::xml_node& cell, const CellAddress& address) const {
        const std::string_view type = cell.attribute("t").value();
        const std::string_view value = XlsxText::Child(cell, "v").text().get();
        if (type == "inlineStr") return XlsxText::ItemText(XlsxText::Child(cell, "is"));
        if (type == "str") return XlsxText::Unescape(value);
        if (type != "s") return std::string(value);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index >= m_sharedStrings.size())
            Fail("cell " + address.Name() + " of sheet \"" + m_sheetName +
                 "\" names a missing shared string");
        return m_sharedStrings[index];
    }

    [[noreturn]] void Fail(const std::string& reason) const { m_package.Fail(reason); }

    const Package& m_package;
    const std::vector<std::string>& m_sharedStrings;
    std::string m_sheetName;
    std::map<std::pair<std::size_t, std::size_t>, std::string> m_cells;
    std::size_t m_rowCount = 0;
    std::size_t m_width = 0;
};

}  // namespace

Workbook XlsxReader::OrvaneExcelToListMui(const std::filesystem::path& path) {
    const Package package(path);
    std::string workbookPart = ReadRelationships(package, "").officeDocument;
    if (workbookPart.empty()) workbookPart = "xl/workbook.xml";
    const pugi::xml_document workbookXml = package.RequiredXml(workbookPart);
    const Relationships relationships = ReadRelationships(package, workbookPart);
    const std::vector<std::string> sharedStrings = ReadSharedStrings(package, relationships.sharedStrings);

    Workbook workbook;
    const auto sheets = XlsxText::Child(XlsxText::Child(workbookXml, "workbook"), "sheets");
    for (const auto& sheet : sheets.children()) {
        if (XlsxText::LocalName(sheet) != "sheet") continue;
        WorkbookSheet& read = workbook.sheets.emplace_back();
        read.name = sheet.attribute("name").value();
        const auto target = relationships.targetById.find(SheetRelationId(sheet));
        if (target == relationships.targetById.end()) package.Fail("sheet \"" + read.name + "\" has no part");
        read.rows = SheetReader(package, sharedStrings, read.name).Read(package.RequiredXml(target->second));
    }
    return workbook;
}

}  // namespace zumzum
