#pragma once
// First-track talent effect kinds: a talent row's m_Type and the id of its Talent2 row.
#include <string_view>

namespace zumzum {

enum class TalentBuff01 {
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
    Buff12,
    Buff13,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(TalentBuff01 value);

}  // namespace zumzum
