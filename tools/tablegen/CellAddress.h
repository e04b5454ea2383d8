#pragma once
// A cell's place in a sheet, from and to its reference text such as "B5".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zumzum {

struct CellAddress {
    static constexpr std::size_t kMaxColumns = 16384;
    static constexpr std::size_t kMaxRows = 1048576;

    std::size_t column = 0;  // from 0
    std::size_t row = 0;     // from 0

    /// The address of a reference (column letters, then the row number from 1); nullopt when malformed or
    /// beyond the sheet limits.
    static std::optional<CellAddress> Parse(std::string_view reference);
    /// The reference text, e.g. "B5" for column 1, row 4.
    std::string Name() const;
};

}  // namespace zumzum
