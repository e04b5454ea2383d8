/*
 * Derives lookup keys from entry paths: a path is cut down to its last part, that part is split at
 * its last dot, and the piece wanted is lower-cased. OfPath and ExtensionOf share the same split,
 * so the two results for one path agree on where the name ends.
 */
#include "engine/assets/AssetName.h"

#include <algorithm>

namespace engine {
namespace {
// Compares against the ASCII range directly, so the result does not depend on the locale and bytes
// above 127 pass through unchanged.
char FoldChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view LastPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Position of the extension's dot in the last part, or npos.
std::size_t ExtensionDot(std::string_view part) {
    // Only the last dot counts: "a.tar.gz" has its dot at 5, giving the name "a.tar" and the
    // extension "gz".
    std::size_t dot = part.rfind('.');
    return (dot == std::string_view::npos || dot == 0) ? std::string_view::npos : dot;
}
}  // namespace

std::string AssetName::Fold(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
    return folded;
}

bool AssetName::SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldChar(x) == FoldChar(y); });
}

std::string AssetName::OfPath(std::string_view path) {
    std::string_view part = LastPart(path);
    // With no extension the count is npos, which substr takes as the whole part.
    return Fold(part.substr(0, ExtensionDot(part)));
}

std::string AssetName::ExtensionOf(std::string_view path) {
    std::string_view part = LastPart(path);
    std::size_t dot = ExtensionDot(part);
    return dot == std::string_view::npos ? std::string() : Fold(part.substr(dot + 1));
}

}  // namespace engine
