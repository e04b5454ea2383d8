#include "tools/tablegen/CellWriters.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "data/tables/format/TableAssetFormat.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

std::vector<std::string> Items(std::string_view text) {
    return Commonfun::SplitFromStringList(text, ",");
}

// The 8-digit group of an integer: its 32-bit two's complement as the little-endian dump of its bytes in
// upper-case hexadecimal, so 1000 gives E8030000.
std::string IntGroup(int value) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(value), 16).ptr;
    std::string hex(digits, end);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Commonfun::Static_格式化长度为8的数字(Commonfun::Static_字段不长度(hex));
}

std::string Head(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

// "name: []" without items; "name:" and one item line per item otherwise.
void WriteItemLines(std::string_view prefix, std::string_view name, const std::vector<std::string>& items,
                    TextLines& out) {
    if (items.empty()) {
        out.push_back(Head(prefix, name).append(TableAssetFormat::kEmptyList));
        return;
    }
    out.push_back(Head(prefix, name) + ":");
    for (const auto& item : items)
        out.push_back(std::string(TableAssetFormat::kItemPrefix) + item);
}

void WriteVector(std::string_view prefix, std::string_view name, std::string_view text, std::size_t parts,
                 TextLines& out) {
    out.push_back(Head(prefix, name) + ": " + CellWriters::VectorForm(Items(text), 0, parts));
}

void WriteVectorList(std::string_view prefix, std::string_view name, std::string_view text, std::size_t parts,
                     TextLines& out) {
    const auto items = Items(text);
    std::vector<std::string> vectors;
    for (std::size_t first = 0; first < items.size(); first += parts)
        vectors.push_back(CellWriters::VectorForm(items, first, parts));
    WriteItemLines(prefix, name, vectors, out);
}

}  // namespace

std::string CellWriters::VectorForm(const std::vector<std::string>& items, std::size_t first,
                                    std::size_t count) {
    std::string form = "[";
    for (std::size_t part = 0; part < count; ++part) {
        if (part > 0) form += ", ";
        form.append(TableAssetFormat::kVectorLabels[part]).append(": ");
        form += first + part < items.size() ? items[first + part] : "0";
    }
    form += "]";
    // The parts are copied as text, so brackets inside them turn into braces as well.
    for (char& c : form) {
        if (c == '[') c = '{';
        if (c == ']') c = '}';
    }
    return form;
}

void CellWriters::resloveVector2(std::string_view prefix, std::string_view name, std::string_view text,
                                 TextLines& out) {
    WriteVector(prefix, name, text, 2, out);
}

void CellWriters::resloveVector3(std::string_view prefix, std::string_view name, std::string_view text,
                                 TextLines& out) {
    WriteVector(prefix, name, text, 3, out);
}

void CellWriters::resloveVector4(std::string_view prefix, std::string_view name, std::string_view text,
                                 TextLines& out) {
    WriteVector(prefix, name, text, 4, out);
}

void CellWriters::resloveIntList(std::string_view prefix, std::string_view name, std::string_view text,
                                 TextLines& out) {
    std::string line = Head(prefix, name) + ": ";
    for (const auto& item : Items(text))
        line += IntGroup(Commonfun::ConvertInt(item));
    out.push_back(line);
}

void CellWriters::resloveFloatList(std::string_view prefix, std::string_view name, std::string_view text,
                                   TextLines& out) {
    WriteItemLines(prefix, name, Items(text), out);
}

void CellWriters::resloveStringList(std::string_view prefix, std::string_view name, std::string_view text,
                                    TextLines& out) {
    auto fields = Commonfun::ResolveCSV(text);
    if (fields.size() == 1 && fields[0].empty()) fields.clear();
    WriteItemLines(prefix, name, fields, out);
}

void CellWriters::resloveboolList(std::string_view prefix, std::string_view name, std::string_view text,
                                  TextLines& out) {
    std::string line = Head(prefix, name) + ": ";
    for (const auto& item : Items(text))
        line += Commonfun::ConvertInt(item) == 1 ? "01" : "00";
    out.push_back(line);
}

void CellWriters::resloveListVector2(std::string_view prefix, std::string_view name, std::string_view text,
                                     TextLines& out) {
    WriteVectorList(prefix, name, text, 2, out);
}

void CellWriters::resloveListVector3(std::string_view prefix, std::string_view name, std::string_view text,
                                     TextLines& out) {
    WriteVectorList(prefix, name, text, 3, out);
}

void CellWriters::resloveListVector4(std::string_view prefix, std::string_view name, std::string_view text,
                                     TextLines& out) {
    WriteVectorList(prefix, name, text, 4, out);
}

}  // namespace zumzum
