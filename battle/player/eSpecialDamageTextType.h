#pragma once
// The avatar's floating text kinds; a kind's number is also its text colour row.
#include <string>
#include <string_view>

namespace zumzum {

enum class eSpecialDamageTextType {
    eCrit = 1001,
    eMiss = 1002,
    eBlock = 1003,
    eHeath = 1004,
    eInvincible = 1005,
    ePlayerHit = 1006,
};

/// The member's name; empty for a value outside the enumeration.
std::string_view ToString(eSpecialDamageTextType type);

/// The floating text of a kind: a word, the amount signed, or (any other value) the amount alone, amounts in
/// the short number form.
std::string SpecialDamageText(eSpecialDamageTextType type, int amount);

}  // namespace zumzum
