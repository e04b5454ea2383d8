/*
 * Builds a tree of nodes from JSON-like text by recursion. Resolve starts at level 1 and
 * ResolveNested fills each node either with array elements or with key and value pairs, passing
 * any refusal straight up. Only Resolve clears the node and logs.
 */
#include "foundation/utils/jsonValue.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/utils/BracketText.h"
#include "foundation/utils/JsonLikeText.h"

namespace zumzum {
namespace {
// The scanners are alike in both utility classes; either serves.
using Brackets = BracketText<UtilFlavor::Commonfun>;
using Scanner = JsonLikeText<UtilFlavor::Commonfun>;
}  // namespace

jsonValue::jsonValue() = default;
jsonValue::~jsonValue() = default;
jsonValue::jsonValue(const jsonValue&) = default;
jsonValue::jsonValue(jsonValue&&) noexcept = default;
jsonValue& jsonValue::operator=(const jsonValue&) = default;
jsonValue& jsonValue::operator=(jsonValue&&) noexcept = default;

bool jsonValue::Resolve(std::string_view str) {
    // A refusal can come after earlier siblings were stored, so the whole node is then emptied
    // rather than left half built.
    if (ResolveNested(str, 1)) return true;
    *this = jsonValue();
    engine::Log::Error("JSON-like text not resolved: nested deeper than " + std::to_string(kMaxDepth) +
                       " levels");
    return false;
}

bool jsonValue::ResolveNested(std::string_view str, int depth) {
    if (depth > kMaxDepth) return false;
    auto groups = Brackets::StringApBrackets(str);
    // A single brace group is not an array; its text goes on to the pair scan below.
    if (groups.size() >= 2) {
        for (const auto& group : groups)
            if (!m_listjson.emplace_back().ResolveNested(group, depth + 1)) return false;
        return true;
    }
    engine::OrderedMap<std::string, bool> isNextList;
    for (const auto& [key, value] : Scanner::JsonStringToDictionaryAll(str, isNextList)) {
        if (!*isNextList.Find(key)) {
            m_value.Set(key, value);
            continue;
        }
        // The stored group opens with "[" and holds its match.
        int close = Brackets::FindMidRight(value);
        // "[]" closes at index 1 and is skipped, so its key appears in neither map.
        if (close <= 1) continue;
        jsonValue nested;
        // The cut keeps the opening bracket and drops the closing one: "[{a:1}]" closes at 6 and
        // passes on "[{a:1}".
        if (!nested.ResolveNested(std::string_view(value).substr(0, static_cast<std::size_t>(close)),
                                  depth + 1))
            return false;
        m_dicJson.Set(key, std::move(nested));
    }
    return true;
}

}  // namespace zumzum
