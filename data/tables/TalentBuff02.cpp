/*
 * Stops the shared name list at Buff11, so 12 and 13 give an empty name here.
 */
#include "data/tables/TalentBuff02.h"

#include "data/tables/TalentBuffNames.h"

namespace zumzum {

std::string_view ToString(TalentBuff02 value) {
    return TalentBuffNames::Name(static_cast<int>(value), static_cast<int>(TalentBuff02::Buff11));
}

}  // namespace zumzum
