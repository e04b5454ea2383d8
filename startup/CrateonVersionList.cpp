/*
 * Reads the server's pack list strictly: one bad line refuses the whole list. Parse cuts the text
 * into lines and ParseLine turns each into a record, using the id, digest and size tests. An error
 * text is made in ParseLine and gets its line number in Parse.
 */
#include "startup/CrateonVersionList.h"

#include <charconv>

#include "engine/assets/PackCache.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Zero is accepted; a sign, a fraction, trailing characters or a number beyond 64 bits is not.
std::optional<std::int64_t> WholeBytes(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}
}  // namespace

bool CrateonVersionList::IsSafeId(std::string_view id) {
    return engine::PackCache::IsValidPackId(id);
}

bool CrateonVersionList::IsDigest(std::string_view md5) {
    if (md5.size() != 32) return false;
    for (char c : md5)
        if (!IsHexDigit(c)) return false;
    return true;
}

std::optional<CrateonLine> CrateonVersionList::ParseLine(std::string_view line, std::string& error) {
    StringDictionary pairs = Commonfun::StringToDictionary(line);
    const std::string* id = pairs.Find("id");
    const std::string* md5 = pairs.Find("md5");
    const std::string* size = pairs.Find("size");
    if (!id || !md5 || !size) {
        error = "a pack line needs id, md5 and size";
        return std::nullopt;
    }
    // The id is tested first, so the messages about digest and size name a pack whose id has
    // passed.
    if (!IsSafeId(*id)) {
        error = "refused pack id '" + *id + "'";
        return std::nullopt;
    }
    if (!IsDigest(*md5)) {
        error = "pack " + *id + ": md5 is not 32 hex digits";
        return std::nullopt;
    }
    std::optional<std::int64_t> bytes = WholeBytes(*size);
    if (!bytes) {
        error = "pack " + *id + ": size is not a whole number of bytes";
        return std::nullopt;
    }
    // When called from Parse, the kept line has already lost its carriage return.
    return CrateonLine{.id = *id, .md5 = *md5, .size = *bytes, .line = std::string(line)};
}

std::optional<std::vector<CrateonLine>> CrateonVersionList::Parse(std::string_view text, std::string& error) {
    std::vector<std::string> lines = Commonfun::SplitFromStringList(text, "\n");
    std::vector<CrateonLine> packs;
    // Starts after the header, whose content is not examined. A text with only a header gives an
    // empty list and no error.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // The split is at the line feed alone, so text with CRLF breaks keeps a carriage return;
        // left in place, it would make a blank line look like a damaged pack.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::optional<CrateonLine> pack = ParseLine(line, error);
        if (!pack) {
            error = "line " + std::to_string(i + 1) + ": " + error;
            return std::nullopt;
        }
        packs.push_back(std::move(*pack));
    }
    return packs;
}

}  // namespace zumzum
