#include "tools/tablegen/CellAddress.h"

#include <algorithm>
#include <charconv>

namespace zumzum {

std::optional<CellAddress> CellAddress::Parse(std::string_view reference) {
    std::size_t letters = 0;
    std::size_t column = 0;
    while (letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z') {
        column = column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1);
        if (column > kMaxColumns) return std::nullopt;
        ++letters;
    }
    const std::string_view digits = reference.substr(letters);
    std::size_t row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    if (letters == 0 || digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        row == 0 || row > kMaxRows)
        return std::nullopt;
    return CellAddress{column - 1, row - 1};
}

std::string CellAddress::Name() const {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.push_back(static_cast<char>('A' + (n - 1) % 26));
    std::reverse(letters.begin(), letters.end());
    return letters + std::to_string(row + 1);
}

}  // namespace zumzum
