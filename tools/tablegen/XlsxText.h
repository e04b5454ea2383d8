#pragma once
// Cell texts as a workbook stores them: plain or rich-text runs, with the package's escapes undone.
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace zumzum {

class XlsxText {
  public:
    /// The text of a string item (a shared string or an inline string): its plain text, or its rich-text runs
    /// joined; phonetic runs are not part of it.
    static std::string ItemText(const pugi::xml_node& item);
    /// Undoes the "_xHHHH_" escapes of characters XML cannot carry ("_x005F_" stands for "_").
    static std::string Unescape(std::string_view text);
    /// The text a workbook writer may store for Unescape to give it back: the "_" that opens anything read
    /// as an escape becomes "_x005F_" (control characters are left to the writer, which escapes them).
    static std::string EscapeUnderscores(std::string_view text);
    /// The element's name without its namespace prefix.
    static std::string_view LocalName(const pugi::xml_node& node);
    /// The first child element with that local name; an empty node when there is none.
    static pugi::xml_node Child(const pugi::xml_node& node, std::string_view localName);
};

}  // namespace zumzum
