#pragma once
// Second-track talent effect kinds: a talent row's m_Type2 (0: none) and the id of its Talent3 row.
#include <string_view>

namespace zumzum {

enum class TalentBuff02 {
    Buff01 = 1,
    Buff02,
    Buff03,
    Buff04,
    Buff05,
    Buff06,
    Buff07,
    Buff08,
    Buff09,
    Buff10,
    Buff11,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(TalentBuff02 value);

}  // namespace zumzum
