/*
 * Follows the tutorial chain by looking up m_nexdId in the same table.
 */
#include "GuideInfo.gen.h"

namespace zumzum {

GuideInfo* GuideInfo::nexdInfo() const {
    return GetInfoById(m_nexdId);
}

bool GuideInfo::isNext() const {
    return nexdInfo() != nullptr;
}

}  // namespace zumzum
