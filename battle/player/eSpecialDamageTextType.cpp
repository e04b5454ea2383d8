/*
 * Gives a text kind its member name and its floating text. Neither switch has a default, so a
 * number cast from outside the enumeration falls through to the return after it.
 */
#include "battle/player/eSpecialDamageTextType.h"

#include "foundation/utils/CommonFunction.h"

namespace zumzum {

std::string_view ToString(eSpecialDamageTextType type) {
    switch (type) {
        case eSpecialDamageTextType::eCrit:
            return "eCrit";
        case eSpecialDamageTextType::eMiss:
            return "eMiss";
        case eSpecialDamageTextType::eBlock:
            return "eBlock";
        case eSpecialDamageTextType::eHeath:
            return "eHeath";
        case eSpecialDamageTextType::eInvincible:
            return "eInvincible";
        case eSpecialDamageTextType::ePlayerHit:
            return "ePlayerHit";
    }
    return "";
}

std::string SpecialDamageText(eSpecialDamageTextType type, int amount) {
    switch (type) {
        case eSpecialDamageTextType::eCrit:
            return "Critical";
        case eSpecialDamageTextType::eMiss:
            return "MISS";
        case eSpecialDamageTextType::eBlock:
            return "Shield";
        case eSpecialDamageTextType::eHeath:
            // The sign comes from the kind and not from the amount, so a heal passes its bare
            // size.
            return "+" + CommonFunction::NumberUnit(amount);
        case eSpecialDamageTextType::eInvincible:
            return "Immunity";
        case eSpecialDamageTextType::ePlayerHit:
            return "-" + CommonFunction::NumberUnit(amount);
    }
    // Reached by no listed kind, since each of them returns above.
    return CommonFunction::NumberUnit(amount);
}

}  // namespace zumzum
