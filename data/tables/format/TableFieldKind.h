#pragma once
// The column types a table stores, with the type text of the workbook and the C++ type of the record.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zumzum {

/// Order matches the alternatives of TableValue and TableColumn.
enum class TableFieldKind {
    Int,
    Float,
    String,
    Bool,
    Vector2,
    Vector3,
    Vector4,
    ListInt,
    ListFloat,
    ListString,
    ListBool,
    ListVector2,
    ListVector3,
    ListVector4,
};

inline constexpr std::size_t kTableFieldKindCount = static_cast<std::size_t>(TableFieldKind::ListVector4) + 1;

class TableFieldKinds {
  public:
    /// The kind of a workbook type text (exact, case included); nullopt for a type the table does not store.
    static std::optional<TableFieldKind> FromTypeText(std::string_view typeText);
    /// Every kind, in order.
    static const std::array<TableFieldKind, kTableFieldKindCount>& All();
    /// The workbook's type text of the kind, e.g. "List<int>".
    static std::string_view TypeText(TableFieldKind kind);
    /// The C++ spelling of the record member's type, e.g. "std::vector<int>".
    static std::string_view CppType(TableFieldKind kind);
    /// Parts of one vector of a Vector kind or a vector list kind (2 to 4); 0 for the other kinds.
    static int VectorParts(TableFieldKind kind);
};

}  // namespace zumzum
