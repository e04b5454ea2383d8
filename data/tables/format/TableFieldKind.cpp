/*
 * Answers questions about column kinds from one constant table. Lookups by kind use the
 * enumeration value as the row index, while the lookup by type text scans the rows, so a kind's
 * texts and vector size are kept in a single place.
 */
#include "data/tables/format/TableFieldKind.h"

#include <array>

namespace zumzum {
namespace {

struct KindRow {
    TableFieldKind kind;
    std::string_view typeText;
    std::string_view cppType;
    // Floats in one vector, for lists the size of each element; 0 for kinds without vectors.
    int vectorParts;
};

// Rows must stand in the order of TableFieldKind. The array size fixes only how many there may be,
// so two swapped rows would still compile and answer for each other's kind.
constexpr std::array<KindRow, kTableFieldKindCount> kKinds = {{
    {TableFieldKind::Int, "int", "int", 0},
    {TableFieldKind::Float, "float", "float", 0},
    {TableFieldKind::String, "string", "std::string", 0},
    {TableFieldKind::Bool, "bool", "bool", 0},
    {TableFieldKind::Vector2, "Vector2", "engine::Vector2", 2},
    {TableFieldKind::Vector3, "Vector3", "engine::Vector3", 3},
    {TableFieldKind::Vector4, "Vector4", "Vector4", 4},
    {TableFieldKind::ListInt, "List<int>", "std::vector<int>", 0},
    {TableFieldKind::ListFloat, "List<float>", "std::vector<float>", 0},
    {TableFieldKind::ListString, "List<string>", "std::vector<std::string>", 0},
    {TableFieldKind::ListBool, "List<bool>", "std::vector<bool>", 0},
    {TableFieldKind::ListVector2, "List<Vector2>", "std::vector<engine::Vector2>", 2},
    {TableFieldKind::ListVector3, "List<Vector3>", "std::vector<engine::Vector3>", 3},
    {TableFieldKind::ListVector4, "List<Vector4>", "std::vector<Vector4>", 4},
}};

const KindRow& RowOf(TableFieldKind kind) {
    // Expects a member of the enumeration, as the array index is not range-checked.
    return kKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

std::optional<TableFieldKind> TableFieldKinds::FromTypeText(std::string_view typeText) {
    // The match is exact, including case and spacing: "List<int>" is found, "list<int>" and "List<
    // int >" give nullopt.
    for (const auto& row : kKinds)
        if (row.typeText == typeText) return row.kind;
    return std::nullopt;
}

const std::array<TableFieldKind, kTableFieldKindCount>& TableFieldKinds::All() {
    // Filled once on the first call, in table order; the returned reference stays valid for later
    // calls.
    static const std::array<TableFieldKind, kTableFieldKindCount> kinds = [] {
        std::array<TableFieldKind, kTableFieldKindCount> all{};
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k] = kKinds[k].kind;
        return all;
    }();
    return kinds;
}

std::string_view TableFieldKinds::TypeText(TableFieldKind kind) {
    return RowOf(kind).typeText;
}

std::string_view TableFieldKinds::CppType(TableFieldKind kind) {
    return RowOf(kind).cppType;
}

int TableFieldKinds::VectorParts(TableFieldKind kind) {
    return RowOf(kind).vectorParts;
}

}  // namespace zumzum
