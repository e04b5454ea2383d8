#pragma once
// The server's pack version list "CrateonVersion.txt": a header line, then one pack per line in pair-list
// text with "id", "md5" and "size" ({{id = ui},{md5 = ...},{size = 512}}). Names from the server are checked
// before they touch a path or an address.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

struct CrateonLine {
    std::string id;
    std::string md5;
    std::int64_t size = 0;
    /// The line as received.
    std::string line;
};

class CrateonVersionList {
  public:
    /// Whether a pack id may be used: a pack cache id ([a-z0-9_.-], not "." or "..").
    static bool IsSafeId(std::string_view id);
    /// Whether a digest is 32 hexadecimal digits.
    static bool IsDigest(std::string_view md5);
    /// One pack line: nullopt (with `error`) when a key is missing, the id is refused, the digest is not 32
    /// hex digits or the size is not a whole number of bytes.
    static std::optional<CrateonLine> ParseLine(std::string_view line, std::string& error);
    /// Every pack line after the header, empty lines skipped (a trailing line break is common); nullopt
    /// (with `error` naming the line) when any line is refused, so a damaged list starts no request.
    static std::optional<std::vector<CrateonLine>> Parse(std::string_view text, std::string& error);
};

}  // namespace zumzum
