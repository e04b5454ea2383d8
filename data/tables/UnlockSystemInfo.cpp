#include <string>

#include "PlayerExpConfigInfo.gen.h"
#include "UnlockSystemInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {
namespace {

// The flag map, filled once from sheet 1 in row order: a later row with the same flag wins.
void ResolveBase() {
    if (UnlockSystemInfo::isResolveBase) return;
    UnlockSystemInfo::isResolveBase = true;
    for (const UnlockSystemInfo* row : UnlockSystemInfo::GetAllInfo(1))
        UnlockSystemInfo::SystemDic[row->m_Flag] = row->m_Id;
}

}  // namespace

bool UnlockSystemInfo::GetStatue(std::string_view system) {
    ResolveBase();
    const auto found = SystemDic.find(std::string(system));
    if (found == SystemDic.end()) return false;
    const PlayerExpConfigInfo* level = Data::i()->GetLevelProp();
    return level != nullptr && level->m_unlockIndex >= found->second;
}

}  // namespace zumzum
