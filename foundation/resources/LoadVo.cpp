/*
 * Turns an index row into a loaded asset. The constructor copies the row and works out kind and
 * pack name; AddResourceOrCrateon then picks the source by the global load mode. Both sources end
 * in FillFrom, which selects the slot by kind and asks the folder index object for the asset.
 * Failures are logged and leave the slot empty, so callers test the slot. The static functions at
 * the end are separate: they build update server addresses and fetch two small text files.
 */
#include "foundation/resources/LoadVo.h"

#include "engine/assets/AssetName.h"
#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/PackRegistry.h"
#include "foundation/resources/ResourceFolderIndex.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceLoadType.h"
#include "foundation/resources/ResourceTexts.h"

namespace zumzum {
namespace {
constexpr std::string_view kBuildingTimeFile = "_BuildingTime.txt";
constexpr std::string_view kCrateonVersionFile = "CrateonVersion.txt";

template <ResourceType K, class Slot>
bool FillSlot(Slot& slot, const std::shared_ptr<engine::DataObject>& folderObject,
              const std::string& lookupId, AssetSource& source) {
    // The cast gives null both for an object of another kind's class and for a null folderObject,
    // so callers pass a failed load straight in without checking it.
    auto* index = dynamic_cast<ResourceFolderIndex<K>*>(folderObject.get());
    if (index == nullptr) return false;
    auto asset = index->GetAsset(lookupId, source);
    // Tests whether the lookup succeeded, not the value inside; the slot is written only after
    // success.
    if (!asset) return false;
    slot = std::move(*asset);
    return true;
}

// Nothing of these kinds is loaded, so no folder index object is read for them.
bool HasSlot(ResourceType kind) {
    return kind != ResourceType::None && kind != ResourceType::ExternalBehaviorTree;
}

void LogLoadFailed(std::string_view name) {
    engine::Log::Error(ResourceTexts::WithId(ResourceTexts::kLoadFailed, name));
}

// Passes the body of one GET to the callback, an empty text when the request failed.
engine::Routine FetchServerText(std::string fileName, LoadVo::StringDelegate callback) {
    engine::HttpRequest request;
    request.url = LoadVo::ServerFileUrl(fileName);
    engine::HttpResult result = co_await engine::HttpGet(request);
    // Checked after the wait, as the callback's owner may have gone while the request was running.
    if (callback.IsAlive()) callback(std::move(result.body));
}
}  // namespace

LoadVo::LoadVo(std::string_view name) {
    std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId(name);
    if (!row) {
        // Leaves resourceType at None, which HasSlot rejects, so a later fill loads nothing.
        LogLoadFailed(name);
        return;
    }
    id = row->id;
    type = row->type;
    atlas = row->atlas;
    DatalithPath = row->DatalithPath;
    // This is compared with pack ids, which are lower-case folder names: a path ending in
    // "Sprite_BG" gives "sprite_bg".
    crateonName = engine::AssetName::OfPath(row->DatalithPath);
    resourceType = ResourceTypeOfText(row->type);
}

void LoadVo::AddResourceOrCrateon() {
    // The mode is read at the moment of filling. Changing m_type later does not move records that
    // are already filled to the other source.
    switch (ResourceLoadType::m_type) {
        case LoadMode::Crateon:
            engine::Log::Info(ResourceTexts::WithId(ResourceTexts::kPackFill, id));
            RequestResource2();
            return;
        case LoadMode::Resources:
            RequestResource(id);
            return;
    }
}

void LoadVo::RequestResource(std::string_view name) {
    std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId(name);
    // Must come before the load: kinds without a slot would otherwise read a folder index object
    // for nothing.
    if (!row || !HasSlot(resourceType)) return;
    std::shared_ptr<engine::DataObject> folderObject =
        BuiltInResources::Store().LoadDataObject(row->DatalithPath);
    // An atlas picture's record takes its whole atlas, listed under the atlas id.
    const std::string& lookupId = resourceType == ResourceType::SpriteAtlas ? row->atlas : row->id;
    if (!FillFrom(folderObject, lookupId, BuiltInResources::Source())) LogLoadFailed(name);
}

void LoadVo::RequestResource2() {
    const HotUpdateResource* pack = PackRegistry::Find(crateonName);
    // A pack that is unknown or has not finished loading ends the fill without a log line, and the
    // slot stays empty.
    if (pack == nullptr || !pack->ab) return;
    // Set before the slot test, so a behaviour tree record, which has no slot, still gets its
    // folder index object.
    _target = pack->ab->LoadDataObjectNamed(pack->id);
    if (!HasSlot(resourceType)) return;
    if (!FillFrom(_target, id, *pack->ab)) LogLoadFailed(id);
}

bool LoadVo::FillFrom(const std::shared_ptr<engine::DataObject>& folderObject, const std::string& lookupId,
                      AssetSource& source) {
    switch (resourceType) {
        case ResourceType::Font:
            return FillSlot<ResourceType::Font>(_font, folderObject, lookupId, source);
        case ResourceType::Stamplets:
            return FillSlot<ResourceType::Stamplets>(_stamplets, folderObject, lookupId, source);
        case ResourceType::Sprite:
            return FillSlot<ResourceType::Sprite>(_sprite, folderObject, lookupId, source);
        case ResourceType::FBX:
            // Shares the _stamplets slot with the kind above, which lets LoadManager::Load copy
            // both kinds of template from one place. A new kind needs a case here as well as its
            // own slot or a shared one.
            return FillSlot<ResourceType::FBX>(_stamplets, folderObject, lookupId, source);
        case ResourceType::Datalith:
            return FillSlot<ResourceType::Datalith>(_datalith, folderObject, lookupId, source);
        case ResourceType::TextAsset:
            return FillSlot<ResourceType::TextAsset>(_txt, folderObject, lookupId, source);
        case ResourceType::SpriteAtlas:
            return FillSlot<ResourceType::SpriteAtlas>(_SpriteAtlas, folderObject, lookupId, source);
        case ResourceType::Materials:
            return FillSlot<ResourceType::Materials>(_material, folderObject, lookupId, source);
        case ResourceType::AnimationClip:
            return FillSlot<ResourceType::AnimationClip>(_animationClip, folderObject, lookupId, source);
        case ResourceType::AudioClip:
            return FillSlot<ResourceType::AudioClip>(_audioClip, folderObject, lookupId, source);
        case ResourceType::ExternalBehaviorTree:
        case ResourceType::None:
            return true;
    }
    return true;
}

std::shared_ptr<const engine::Sprite> LoadVo::GetSpriteAtlas(std::string_view name) const {
    if (!_SpriteAtlas) return nullptr;
    const engine::Sprite* sprite = _SpriteAtlas->FindSprite(name);
    // Shares the atlas's ownership: the picture lives as long as a caller holds it.
    return sprite ? std::shared_ptr<const engine::Sprite>(_SpriteAtlas, sprite) : nullptr;
}

std::string LoadVo::ServerURL() {
    ResourceLoadType* settings = ResourceLoadType::i();
    return settings ? settings->AndroidURL : std::string();
}

std::string LoadVo::ServerFileUrl(std::string_view fileName) {
    std::string url = ServerURL();
    if (url.empty()) return url;
    // A base of "files" and a base of "files/" both give "files/CrateonVersion.txt" for that file
    // name.
    if (!url.ends_with('/')) url += '/';
    return url.append(fileName);
}

engine::Routine LoadVo::LoadBuildingTime(StringDelegate CallBack) {
    return FetchServerText(std::string(kBuildingTimeFile), std::move(CallBack));
}

engine::Routine LoadVo::LoadCrateonVersion(StringDelegate CallBack) {
    return FetchServerText(std::string(kCrateonVersionFile), std::move(CallBack));
}

}  // namespace zumzum
