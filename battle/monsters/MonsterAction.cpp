/*
 * Splits a configured text at its colons and converts the first three parts, in order, into the
 * fields of an action.
 */
#include "battle/monsters/MonsterAction.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/utils/CommonFunction.h"

namespace zumzum {

MonsterAction::MonsterAction(std::string_view str) {
    if (str.empty()) return;
    std::vector<std::string> parts = CommonFunction::SplitFromStringList(str, ":");
    // Parts after the third are ignored: "2:1.5:3:9" gives type 2, factor 1.5 and interval 3.
    if (parts.size() < 3)
        throw std::invalid_argument("the monster action \"" + std::string(str) +
                                    "\" is not type:factor:interval");
    actionType = static_cast<eMonsterActionType>(CommonFunction::ConvertInt(parts[0]));
    actionFactor = CommonFunction::Convertfloat(parts[1]);
    actionInterval = CommonFunction::ConvertInt(parts[2]);
}

}  // namespace zumzum
