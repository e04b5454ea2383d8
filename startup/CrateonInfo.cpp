/*
 * Converts a pack record from key and value pairs and back to one line of text.
 */
#include "startup/CrateonInfo.h"

#include <charconv>

#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
// The whole text has to be the number: "512" gives 512, while "512 kB", an empty text or a value
// too large for T gives 0. For an unsigned T a minus sign also gives 0.
template <class T>
T NumberOr0(const std::string& text) {
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

CrateonInfo CrateonInfo::FromDictionary(const StringDictionary& pairs) {
    CrateonInfo info;
    if (const std::string* id = pairs.Find("id")) info.id = *id;
    if (const std::string* md5 = pairs.Find("md5")) info.md5 = *md5;
    if (const std::string* size = pairs.Find("size")) info.size = NumberOr0<std::int64_t>(*size);
    if (const std::string* version = pairs.Find("version")) info.version = NumberOr0<std::uint32_t>(*version);
    return info;
}

std::string CrateonInfo::lineInfo() const {
    StringDictionary pairs;
    pairs.Set("id", id);
    pairs.Set("md5", md5);
    pairs.Set("size", std::to_string(size));
    pairs.Set("version", std::to_string(version));
    return Commonfun::DictionaryToString(pairs);
}

}  // namespace zumzum
