/*
 * Counts and cuts UTF-8 text by code point, with NextCharacter as the shared step, so a prefix
 * does not end inside a well-formed sequence.
 */
#include "foundation/utils/Utf8Text.h"

namespace zumzum {
namespace {
bool IsContinuation(char c) {
    // Continuation bytes have the top bits 10.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t Utf8Text::NextCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    // The first byte is passed whatever it is, so malformed text still moves the callers' loops
    // forward.
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

std::size_t Utf8Text::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at))
        ++count;
    return count;
}

std::string_view Utf8Text::Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count)
        at = NextCharacter(text, at);
    return text.substr(0, at);
}

}  // namespace zumzum
