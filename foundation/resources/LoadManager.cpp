/*
 * Serves assets by id from a cache of LoadVo records. The Load functions go through Record, which
 * calls Add for an id not cached yet; Add creates the record, caches it and has it filled, and the
 * caller then reads the slot of the kind it asked for. An empty slot comes back as null or
 * nullopt, so asking for the wrong kind looks the same as a failed load. Two further maps note ids
 * by module for removal and completions by joined folder names.
 */
#include "foundation/resources/LoadManager.h"

#include <algorithm>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/Log.h"
#include "foundation/core/MyDebug.h"
#include "foundation/resources/ConfigManager.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceTexts.h"

namespace zumzum {

// The second find succeeds even when the load failed, because Add caches the record before filling
// it. The reference stays valid until the id is removed, so don't keep it across Remove or
// RemoveGroup.
LoadVo& LoadManager::Record(std::string_view item) {
    LoadManager* manager = Instance();
    auto found = manager->datas.find(item);
    if (found == manager->datas.end()) {
        Add(item);
        found = manager->datas.find(item);
    }
    return *found->second;
}

engine::GameObject* LoadManager::Load(std::string_view item) {
    const LoadVo& record = Record(item);
    if (!record._stamplets) return nullptr;
    std::vector<std::string> errors;
    engine::GameObject* copy = engine::TemplateInstancer::Instantiate(*record._stamplets, nullptr, errors);
    // Errors don't discard the result: whatever Instantiate returned is still passed to the
    // caller.
    for (const std::string& error : errors) {
        std::string line = "object template '";
        line.append(item).append("': ").append(error);
        engine::Log::Error(line);
    }
    return copy;
}

std::shared_ptr<const engine::Sprite> LoadManager::LoadSprite(std::string_view item) {
    const LoadVo& record = Record(item);
    // Goes through two records: the picture's own, which names the atlas, and the one cached under
    // the atlas id, which is searched for the picture. The view of record.atlas survives the
    // second Add, since inserting into the map does not move existing records.
    if (record.resourceType == ResourceType::SpriteAtlas) return LoadSpriteAtlas(record.atlas, item);
    return record._sprite;
}

std::shared_ptr<engine::DataObject> LoadManager::LoadDatalit(std::string_view item) {
    return Record(item)._datalith;
}

std::shared_ptr<const engine::AudioClip> LoadManager::LoadAudioClip(std::string_view item) {
    return Record(item)._audioClip;
}

std::shared_ptr<const engine::Material> LoadManager::LoadMaterial(std::string_view item) {
    return Record(item)._material;
}

std::shared_ptr<const engine::Font> LoadManager::LoadFont(std::string_view item) {
    return Record(item)._font;
}

std::shared_ptr<const engine::AnimationClip> LoadManager::LoadAnimationClip(std::string_view item) {
    return Record(item)._animationClip;
}

std::optional<std::string> LoadManager::LoadString(std::string_view item) {
    // Tested before Record, which would cache the id and make this check useless.
    if (!Instance()->datas.contains(item)) {
        std::string line(ResourceTexts::kLoadOnDemand);
        MyDebug::LogCyan(line.append(item));
    }
    const LoadVo& record = Record(item);
    return record._txt ? std::optional<std::string>(*record._txt) : std::nullopt;
}

std::shared_ptr<const engine::Sprite> LoadManager::LoadSpriteAtlas(std::string_view Atlas,
                                                                   std::string_view item) {
    return Record(Atlas).GetSpriteAtlas(item);
}

void LoadManager::Add(std::string_view item, const std::optional<std::string>& folder) {
    LoadManager* manager = Instance();
    if (manager->datas.contains(item)) {
        CompleteCallBack(item, folder);
        return;
    }
    // Cached before it is filled, so a failed load is not tried again.
    auto record = std::make_shared<LoadVo>(item);
    manager->datas.emplace(std::string(item), record);
    record->AddResourceOrCrateon();
}

void LoadManager::AddAllAsset() {
    // The ids first: a fill may look the index up again while it is still unresolved.
    std::vector<std::string> ids;
    for (const auto& [id, row] : ResourceInfo::ListDic)
        ids.push_back(id);
    // Add skips ids that are already cached, so calling this again fills only the ones that are
    // new.
    for (const std::string& id : ids)
        Add(id);
}

engine::GameObject* LoadManager::LoadGroup(std::string_view item, LoadGroupType module) {
    Add(item);
    engine::GameObject* copy = Load(item);
    std::vector<std::string>& noted = Instance()->removeModule[module];
    // Loading the same id twice under one module notes it once, though each call still returns a
    // new copy.
    if (std::find(noted.begin(), noted.end(), item) == noted.end()) noted.emplace_back(item);
    return copy;
}

void LoadManager::Remove(std::string_view item) {
    LoadManager* manager = Instance();
    auto found = manager->datas.find(item);
    if (found == manager->datas.end()) return;
    // Someone may still share this record through Static_GetVoByName, so erasing it from the cache
    // might not destroy it; dispose releases the pack object in that case too. The asset slots are
    // left as they are.
    found->second->dispose();
    manager->datas.erase(found);
}

void LoadManager::RemoveGroup(LoadGroupType module) {
    LoadManager* manager = Instance();
    auto noted = manager->removeModule.find(module);
    if (noted == manager->removeModule.end()) return;
    const std::vector<std::string> ids = noted->second;
    for (const std::string& id : ids)
        Remove(id);
    manager->removeModule.erase(module);
}

std::shared_ptr<LoadVo> LoadManager::Static_GetVoByName(std::string_view name) {
    LoadManager* manager = Instance();
    auto found = manager->datas.find(name);
    // A record made here has its index row but empty slots, and a later Load of the same name does
    // not use it.
    return found != manager->datas.end() ? found->second : std::make_shared<LoadVo>(name);
}

void LoadManager::AddFolderCallBack(AllLoadComplete onLoadComplete, const std::vector<std::string>& folders) {
    std::vector<std::string> ids;
    std::string key;
    for (const std::string& folder : folders) {
        std::vector<std::string> folderIds = ConfigManager::GetResourcesFolderByName(folder);
        ids.insert(ids.end(), folderIds.begin(), folderIds.end());
        // Folder names are joined without a separator and in the given order: "Font" then "Sprite"
        // gives "FontSprite". RemoveCompleteCallBack needs exactly this text.
        key += folder;
    }
    // Registered before the loop below, because Add reports an id that is already cached at once
    // and CompleteCallBack must find the group by then. The ids are copied, not moved, as the loop
    // still reads them.
    Instance()->_loadCompletes[key].emplace_back(ids, std::move(onLoadComplete));
    for (const std::string& id : ids)
        Add(id, key);
}

void LoadManager::CompleteCallBack(std::string_view item, const std::optional<std::string>& folder) {
    if (!folder) return;
    LoadManager* manager = Instance();
    auto group = manager->_loadCompletes.find(*folder);
    // The emptiness test protects front(). With several registrations under one key, only the
    // first is called.
    if (group == manager->_loadCompletes.end() || group->second.empty()) return;
    group->second.front().Call(std::string(item), *folder);
}

void LoadManager::RemoveCompleteCallBack(std::string_view folder) {
    LoadManager* manager = Instance();
    if (auto group = manager->_loadCompletes.find(folder); group != manager->_loadCompletes.end())
        manager->_loadCompletes.erase(group);
}

}  // namespace zumzum
