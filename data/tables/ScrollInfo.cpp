/*
 * Ties a scroll row to the player data for its owned count, and picks random rows from sheet 1.
 */
#include "ScrollInfo.gen.h"
#include "data/player/Data.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

int ScrollInfo::OwnerCount() const {
    return Data::i()->GetScroll(m_Id);
}

ScrollInfo* ScrollInfo::RandomScrollInfo() {
    const std::vector<ScrollInfo*> rows = GetAllInfo(1);
    return rows.empty() ? nullptr : CommonFunction::RandomItemByList(rows);
}

}  // namespace zumzum
