#include "foundation/utils/jsonValue.h"

#include "foundation/utils/BracketText.h"
#include "foundation/utils/JsonLikeText.h"

namespace zumzum {
namespace {
// The scanners are alike in both utility classes; either serves.
using Brackets = BracketText<UtilFlavor::Commonfun>;
using Scanner = JsonLikeText<UtilFlavor::Commonfun>;
}  // namespace

void jsonValue::Resolve(std::string_view str) {
    auto groups = Brackets::StringApBrackets(str);
    if (groups.size() >= 2) {
        for (const auto& group : groups)
            m_listjson.emplace_back().Resolve(group);
        return;
    }
    engine::OrderedMap<std::string, bool> isNextList;
    for (const auto& [key, value] : Scanner::JsonStringToDictionaryAll(str, isNextList)) {
        if (!*isNextList.Find(key)) {
            m_value.Set(key, value);
            continue;
        }
        // The stored group opens with "[" and holds its match.
        int close = Brackets::FindMidRight(value);
        if (close <= 1) continue;
        jsonValue nested;
        nested.Resolve(std::string_view(value).substr(0, static_cast<std::size_t>(close)));
        m_dicJson.Set(key, std::move(nested));
    }
}

}  // namespace zumzum
