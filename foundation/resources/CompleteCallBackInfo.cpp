#include "foundation/resources/CompleteCallBackInfo.h"

#include <algorithm>

#include "foundation/resources/LoadManager.h"

namespace zumzum {

void CompleteCallBackInfo::Call(const std::string& item, const std::string& folder) {
    if (auto awaited = std::find(keyList.begin(), keyList.end(), item); awaited != keyList.end())
        keyList.erase(awaited);
    if (!keyList.empty()) return;
    LoadManager* manager = LoadManager::Instance();
    auto group = manager->_loadCompletes.find(folder);
    if (group == manager->_loadCompletes.end() || group->second.empty()) return;
    if (&group->second.front() != this) {
        group->second.front().Call(item, folder);
        // The first entry may have completed and removed the group, and this entry with it.
        group = manager->_loadCompletes.find(folder);
        if (group == manager->_loadCompletes.end()) return;
    }
    // A copy: the functions may register or remove groups while they run.
    const std::vector<CompleteCallBackInfo> entries = group->second;
    for (const CompleteCallBackInfo& entry : entries)
        entry.MiniCall();
    LoadManager::RemoveCompleteCallBack(folder);
}

void CompleteCallBackInfo::MiniCall() const {
    if (function.IsAlive()) function();
}

}  // namespace zumzum
