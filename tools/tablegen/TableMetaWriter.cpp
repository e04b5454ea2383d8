#include "tools/tablegen/TableMetaWriter.h"

#include <string>

#include "data/tables/format/StringMD5.h"

namespace zumzum {

TextLines TableMetaWriter::WriteCSScriptMeta(std::string_view name) {
    return {
        "fileFormatVersion: 2",  "guid: " + StringMD5(name), "ScriptImporter:",
        "  externalObjects: {}", "  serializedVersion: 2",   "  defaultReferences: []",
        "  executionOrder: 0",   "  icon: {instanceID: 0}",  "  userData: ",
        "  packName: ",          "  packVariant: ",
    };
}

}  // namespace zumzum
