#include "tools/tablegen/XlsxText.h"

#include <charconv>

namespace zumzum {
namespace {

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The code of an escape "_xHHHH_" at the start of the text; none for a surrogate half, which has no text.
bool EscapeAt(std::string_view text, unsigned& code) {
    if (text.size() < 7 || !text.starts_with("_x") || text[6] != '_') return false;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, code, 16);
    return error == std::errc() && end == text.data() + 6 && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::string XlsxText::ItemText(const pugi::xml_node& item) {
    std::string text;
    for (const auto& child : item.children()) {
        const std::string_view name = LocalName(child);
        if (name == "t")
            text += Unescape(child.text().get());
        else if (name == "r")
            text += Unescape(Child(child, "t").text().get());
    }
    return text;
}

std::string XlsxText::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned code = 0;
        if (EscapeAt(text.substr(i), code)) {
            AppendUtf8(out, code);
            i += 7;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string XlsxText::EscapeUnderscores(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        if (EscapeAt(text.substr(i), code))
            out += "_x005F_";
        else
            out.push_back(text[i]);
    }
    return out;
}

std::string_view XlsxText::LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node XlsxText::Child(const pugi::xml_node& node, std::string_view localName) {
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
    return {};
}

}  // namespace zumzum
