#pragma once
// The lines one cell of a vector or list column writes into a table's data object.
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

using TextLines = std::vector<std::string>;

class CellWriters {
  public:
    // Each appends the lines of the cell text under the line prefix and the field name.
    static void resloveVector2(std::string_view prefix, std::string_view name, std::string_view text,
                               TextLines& out);
    static void resloveVector3(std::string_view prefix, std::string_view name, std::string_view text,
                               TextLines& out);
    static void resloveVector4(std::string_view prefix, std::string_view name, std::string_view text,
                               TextLines& out);
    static void resloveIntList(std::string_view prefix, std::string_view name, std::string_view text,
                               TextLines& out);
    static void resloveFloatList(std::string_view prefix, std::string_view name, std::string_view text,
                                 TextLines& out);
    static void resloveStringList(std::string_view prefix, std::string_view name, std::string_view text,
                                  TextLines& out);
    static void resloveboolList(std::string_view prefix, std::string_view name, std::string_view text,
                                TextLines& out);
    static void resloveListVector2(std::string_view prefix, std::string_view name, std::string_view text,
                                   TextLines& out);
    static void resloveListVector3(std::string_view prefix, std::string_view name, std::string_view text,
                                   TextLines& out);
    static void resloveListVector4(std::string_view prefix, std::string_view name, std::string_view text,
                                   TextLines& out);

    /// "{x: a, y: b ...}" of `count` parts from `first` on; a part beyond the last item is "0".
    static std::string VectorForm(const std::vector<std::string>& items, std::size_t first,
                                  std::size_t count);
};

}  // namespace zumzum
