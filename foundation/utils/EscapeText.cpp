#include "foundation/utils/EscapeText.h"

#include <charconv>
#include <optional>

namespace zumzum {
namespace {
constexpr std::size_t kEscapeLength = 6;
constexpr char32_t kReplacement = 0xFFFD;

// The code of a "\uXXXX" escape at `at`.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t at) {
    // The length test comes first, so the indexing after it and the four digits stay inside the
    // text.
    if (at + kEscapeLength > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    const char* digits = text.data() + at + 2;
    unsigned code = 0;
    auto [end, error] = std::from_chars(digits, digits + 4, code, 16);
    if (error != std::errc{} || end != digits + 4) return std::nullopt;
    return static_cast<char32_t>(code);
}

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // For example, U+4E2D becomes the bytes E4 B8 AD.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
}  // namespace

template <UtilFlavor F>
std::string EscapeText<F>::Static_Unicode2String(std::string_view source) {
    std::string out;
    for (std::size_t at = 0; at < source.size();) {
        auto code = EscapeAt(source, at);
        if (!code) {
            out.push_back(source[at++]);
            continue;
        }
        at += kEscapeLength;
        if (IsHighSurrogate(*code)) {
            auto low = EscapeAt(source, at);
            if (low && IsLowSurrogate(*low)) {
                at += kEscapeLength;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
                // Only the high surrogate's escape is consumed here; whatever follows is decoded
                // on its own in the next round.
                code = kReplacement;
            }
        } else if (IsLowSurrogate(*code)) {
            code = kReplacement;
        }
        AppendUtf8(out, *code);
    }
    return out;
}

template class EscapeText<UtilFlavor::Commonfun>;
template class EscapeText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
