#pragma once
// One pack line of the stand-alone pack checker: id, md5, size and cache version, read from and written
// back as pair-list text ({{id = ui},{md5 = ...},{size = 512},{version = 2}}).
#include <cstdint>
#include <string>

#include "foundation/utils/StringDictionary.h"

namespace zumzum {

struct CrateonInfo {
    std::string id;
    std::string md5;
    std::int64_t size = 1;
    std::uint32_t version = 1;

    /// Each field from its key when present ("size" and "version" 0 when not a number), else the default.
    static CrateonInfo FromDictionary(const StringDictionary& pairs);
    /// The record as pair-list text, keys in the order id, md5, size, version.
    std::string lineInfo() const;
};

}  // namespace zumzum
