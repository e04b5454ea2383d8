/*
 * Turns the text of column values into typed values with two degrees of strictness. The integer,
 * float, vector and packed readers throw TableAssetError on malformed text, while the cell float
 * reader falls back to 0 and the flag reader to false. Vector parts go through the cell float
 * reader, so an unreadable number inside a well-formed vector becomes 0 instead of throwing. The
 * packed readers walk fixed-width groups and give an empty list for empty text.
 */
#include "data/tables/TableValueText.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "data/tables/TableAssetError.h"
#include "data/tables/format/TableAssetFormat.h"

namespace zumzum {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank or empty text must leave here: first is npos, and substr would throw
    // std::out_of_range.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

int TableValueText::ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only the
    // end check rejects it. Values outside the int range, such as 2147483648, come back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw TableAssetError("not a whole number: \"" + std::string(text) + "\"");
    return value;
}

float TableValueText::ReadFloat(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw TableAssetError("not a number: \"" + std::string(text) + "\"");
    return value;
}

float TableValueText::ReadCellFloat(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars does not accept a leading "+", so "+5" is cut to "5". "+-5" keeps its plus and
    // therefore reads as 0 rather than -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

bool TableValueText::ReadBool(std::string_view text) {
    return text == "1";
}

std::vector<float> TableValueText::ReadVectorParts(std::string_view text, int parts) {
    // The size test comes first because front and back need a non-empty view, and a lone brace
    // must not count as both ends.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        throw TableAssetError("not a vector: \"" + std::string(text) + "\"");
    std::string_view rest = text.substr(1, text.size() - 2);
    std::vector<float> values;
    for (int i = 0; i < parts; ++i) {
        // Labels are taken by position, so parts may be at most 4, the size of kVectorLabels.
        const std::string label = std::string(TableAssetFormat::kVectorLabels[i]) + ": ";
        if (!rest.starts_with(label))
            throw TableAssetError("vector part " + label + "missing in \"" + std::string(text) + "\"");
        rest.remove_prefix(label.size());
        const bool last = i + 1 == parts;
        const auto comma = last ? std::string_view::npos : rest.find(", ");
        // Every part but the last needs a ", " after it, and the last must have no comma left.
        // With two parts, "{x: 1}" fails at x and "{x: 1, y: 2, z: 3}" fails at y.
        if (last ? rest.find(',') != std::string_view::npos : comma == std::string_view::npos)
            throw TableAssetError("vector \"" + std::string(text) + "\" does not have " +
                                  std::to_string(parts) + " parts");
        // For the last part comma is npos, so substr takes all that remains.
        values.push_back(ReadCellFloat(rest.substr(0, comma)));
        rest = last ? std::string_view{} : rest.substr(comma + 2);
    }
    return values;
}

std::vector<int> TableValueText::ReadIntGroups(std::string_view text) {
    if (text.size() % 8 != 0)
        throw TableAssetError("integer groups of uneven length: \"" + std::string(text) + "\"");
    std::vector<int> values;
    for (std::size_t group = 0; group < text.size(); group += 8) {
        std::uint32_t bits = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const int high = HexDigit(text[group + byte * 2]);
            const int low = HexDigit(text[group + byte * 2 + 1]);
            if (high < 0 || low < 0)
                throw TableAssetError("not hexadecimal: \"" + std::string(text.substr(group, 8)) + "\"");
            // The first pair is the lowest byte: "0A010000" gives 10 + (1 << 8) = 266. The
            // unsigned type lets the top byte reach the sign bit, so "FFFFFFFF" becomes -1.
            bits |= static_cast<std::uint32_t>(high * 16 + low) << (8 * byte);
        }
        values.push_back(static_cast<int>(bits));
    }
    return values;
}

std::vector<bool> TableValueText::ReadBoolPairs(std::string_view text) {
    if (text.size() % 2 != 0)
        throw TableAssetError("flag pairs of uneven length: \"" + std::string(text) + "\"");
    std::vector<bool> values;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::string_view pair = text.substr(i, 2);
        if (pair != "01" && pair != "00")
            throw TableAssetError("not a flag pair: \"" + std::string(pair) + "\"");
        values.push_back(pair == "01");
    }
    return values;
}

}  // namespace zumzum
