#pragma once
// Writes the importer settings that tie a generated class to its stable identifier.
#include <string_view>

#include "tools/tablegen/CellWriters.h"

namespace zumzum {

class TableMetaWriter {
  public:
    /// The settings lines for the class of the table `name`; its guid is StringMD5(name), the same guid the
    /// data object's script reference holds.
    static TextLines WriteCSScriptMeta(std::string_view name);
};

}  // namespace zumzum
