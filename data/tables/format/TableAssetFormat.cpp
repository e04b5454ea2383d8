/*
 * Builds the opening lines of a table's data object in their written order. Three of them vary:
 * the script line and the name line follow the table name, and the last line follows the layout.
 */
#include "data/tables/format/TableAssetFormat.h"

#include "data/tables/format/StringMD5.h"

namespace zumzum {

std::vector<std::string> TableAssetFormat::Header(std::string_view tableName, TableLayout layout) {
    std::string name(tableName);
    // Some lines end in a blank that belongs to the text, and the indentation counts too; trimming
    // either would change the form that writer and reader share.
    return {
        "%YAML 1.1",
        "%TAG !z! tag:zumzum.game,2024:",
        "--- !z!114 &11400000",
        "Datalith:",
        "  m_ObjectHideFlags: 0",
        "  m_SourceObject: {fileID: 0}",
        "  m_Instance: {fileID: 0}",
        "  m_Template: {fileID: 0}",
        "  m_OwnerObject: {fileID: 0}",
        "  m_Enabled: 1",
        "  m_EditorHideFlags: 0",
        ScriptLine(StringMD5(tableName)),
        "  m_Name: " + name,
        "  m_EditorClassIdentifier: ",
        layout == TableLayout::Sheets ? "  table: " : "  m_sheet1: ",
    };
}

std::string TableAssetFormat::ScriptLine(std::string_view guid) {
    return "  m_Script: {fileID: 11500000, guid: " + std::string(guid) + ", type: 3}";
}

}  // namespace zumzum
