#pragma once
// A stored column of a record class: its name, the member it fills and its header comment.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/tables/format/TableFieldKind.h"
#include "data/tables/Vector4.h"
#include "engine/core/Math.h"

namespace zumzum {

template <class... T>
struct TableTypeList {
    using Value = std::variant<T...>;
    template <class Info>
    using Column = std::variant<T Info::*...>;
};

// One alternative per TableFieldKind, in the same order.
using TableTypes =
    TableTypeList<int, float, std::string, bool, engine::Vector2, engine::Vector3, Vector4, std::vector<int>,
                  std::vector<float>, std::vector<std::string>, std::vector<bool>,
                  std::vector<engine::Vector2>, std::vector<engine::Vector3>, std::vector<Vector4>>;

/// One column value as read from a data object.
using TableValue = TableTypes::Value;
static_assert(std::variant_size_v<TableValue> == static_cast<std::size_t>(TableFieldKind::ListVector4) + 1);

template <class Info>
using TableColumn = TableTypes::Column<Info>;

template <class Info>
struct TableField {
    std::string_view name;
    TableColumn<Info> column;
    std::string_view comment;

    /// The stored form of the column, from the member's type.
    TableFieldKind Kind() const { return static_cast<TableFieldKind>(column.index()); }
};

/// The stored columns of a record class, in column order.
template <class Info>
using TableFields = std::vector<TableField<Info>>;

}  // namespace zumzum
