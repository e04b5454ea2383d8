/*
 * Passes the last member's value as the count, which works because members run from 1 without
 * gaps.
 */
#include "data/tables/TalentBuff01.h"

#include "data/tables/TalentBuffNames.h"

namespace zumzum {

std::string_view ToString(TalentBuff01 value) {
    return TalentBuffNames::Name(static_cast<int>(value), static_cast<int>(TalentBuff01::Buff13));
}

}  // namespace zumzum
