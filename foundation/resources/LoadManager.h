#pragma once
// The one way to obtain assets: given a resource id it returns the template copy, picture, data object,
// sound clip, material, font, animation clip or text with that id. The first request for an id creates and
// fills its record (LoadVo), which stays cached for the run, also when the load failed; later requests are
// lookups.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "foundation/core/Singleton.h"
#include "foundation/resources/CompleteCallBackInfo.h"
#include "foundation/resources/LoadGroupType.h"
#include "foundation/resources/LoadVo.h"

namespace zumzum {

class LoadManager : public Singleton<LoadManager> {
  public:
    static constexpr std::string_view kFullTypeName = "LoadManager";
    /// A call made when a folder group has loaded.
    using AllLoadComplete = engine::Callback<void()>;

    /// The cache: requested id -> record.
    std::map<std::string, std::shared_ptr<LoadVo>, std::less<>> datas;
    /// Ids loaded under a group, for removal by group.
    std::map<LoadGroupType, std::vector<std::string>> removeModule;
    /// Folder-group completions, keyed by the group's folder names joined.
    std::map<std::string, std::vector<CompleteCallBackInfo>, std::less<>> _loadCompletes;

    /// A new copy of the object template `item` (kinds Stamplets and FBX), without a parent; null when the
    /// record holds no template. Problems instancing it are logged with the id.
    static engine::GameObject* Load(std::string_view item);
    /// The picture `item`: for an id of kind SpriteAtlas, taken from its atlas's record; else the record's.
    static std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view item);
    /// The record's data object.
    static std::shared_ptr<engine::DataObject> LoadDatalit(std::string_view item);
    /// The record's sound clip.
    static std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view item);
    /// The record's material.
    static std::shared_ptr<const engine::Material> LoadMaterial(std::string_view item);
    /// The record's font.
    static std::shared_ptr<const engine::Font> LoadFont(std::string_view item);
    /// The record's animation clip.
    static std::shared_ptr<const engine::AnimationClip> LoadAnimationClip(std::string_view item);
    /// The record's text; nullopt when it holds none. An id not cached yet is first noted on the debug log.
    static std::optional<std::string> LoadString(std::string_view item);
    /// The picture named `item` (ignoring case) from the atlas whose id is `Atlas`, whose record is created
    /// when missing; null when that record holds no atlas or the atlas no such picture.
    static std::shared_ptr<const engine::Sprite> LoadSpriteAtlas(std::string_view Atlas,
                                                                 std::string_view item);

    /// Makes sure `item` has a cached record, creating and filling it when missing. For a cached id, reports
    /// it to the folder group `folder` when one is given.
    static void Add(std::string_view item, const std::optional<std::string>& folder = std::nullopt);
    /// Add for every id of the resolved index, in the index's order; does nothing before the index has been
    /// resolved by a first lookup.
    static void AddAllAsset();

    /// Add, then a copy of the template; notes the id under `module` (once).
    static engine::GameObject* LoadGroup(std::string_view item, LoadGroupType module);
    /// Drops the record of `item` (its pack object let go); the next request loads the id again.
    static void Remove(std::string_view item);
    /// Remove for every id noted under `module`, in order, then forgets the module.
    static void RemoveGroup(LoadGroupType module);
    /// The cached record, or a new record for `name` that is neither filled nor cached.
    static std::shared_ptr<LoadVo> Static_GetVoByName(std::string_view name);
    /// Registers `onLoadComplete` for the ids of `folders` in the older folder text index (the folder names
    /// joined are the group's key), then Add for each of those ids under that key.
    static void AddFolderCallBack(AllLoadComplete onLoadComplete, const std::vector<std::string>& folders);
    /// Reports a cached `item` to the first completion of the group `folder`, when one is given and
    /// registered.
    static void CompleteCallBack(std::string_view item, const std::optional<std::string>& folder);
    /// Forgets the group `folder`.
    static void RemoveCompleteCallBack(std::string_view folder);

  private:
    // The record of `item`, created and filled first when it is not cached.
    static LoadVo& Record(std::string_view item);
};

}  // namespace zumzum
