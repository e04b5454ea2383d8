#pragma once
// One cached resource: the id's index row and the one slot that holds its asset, filled once, when the
// record is created, from the built-in resources or the loaded asset packs. Also the update server's base
// address and the two downloads the update scene starts.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/time/Routine.h"
#include "foundation/resources/AssetSource.h"
#include "foundation/resources/ResourceType.h"

namespace zumzum {

class LoadVo {
  public:
    /// Receives a downloaded text.
    using StringDelegate = engine::Callback<void(std::string)>;

    /// In pack mode, the folder index object taken from the pack; null in built-in mode.
    std::shared_ptr<engine::DataObject> _target;
    /// None until the row's type text is mapped, and when the id has no row.
    ResourceType resourceType = ResourceType::None;
    /// The row's id, type text, atlas and folder index path; empty when the id has no row.
    std::string id;
    std::string type;
    /// The asset pack carrying the folder index object: the last part of DatalithPath, lower case.
    std::string crateonName;
    std::string atlas;
    std::string DatalithPath;

    // The slots; at most one is filled.
    std::shared_ptr<const engine::Font> _font;
    /// The object template, for the kinds Stamplets and FBX.
    std::shared_ptr<const nlohmann::json> _stamplets;
    std::shared_ptr<const engine::Sprite> _sprite;
    std::shared_ptr<engine::DataObject> _datalith;
    std::shared_ptr<const std::string> _txt;
    std::shared_ptr<const engine::SpriteAtlas> _SpriteAtlas;
    std::shared_ptr<const engine::Material> _material;
    std::shared_ptr<const engine::AnimationClip> _animationClip;
    std::shared_ptr<const engine::AudioClip> _audioClip;

    /// A record for `name` with its row copied; when the id has no row, writes the failure line and keeps
    /// the record empty (kind None). Nothing is filled yet.
    explicit LoadVo(std::string_view name);

    /// Fills the record by the load mode in force (ResourceLoadType::m_type).
    void AddResourceOrCrateon();
    /// The built-in fill: the kind's asset from the folder index object at the row's DatalithPath.
    void RequestResource(std::string_view name);
    /// The pack fill: the kind's asset from the folder index object of the pack named crateonName.
    void RequestResource2();
    /// The picture named `name` (ignoring case) from the record's atlas; null without an atlas or picture.
    std::shared_ptr<const engine::Sprite> GetSpriteAtlas(std::string_view name) const;
    /// Lets go of the pack's folder index object.
    void dispose() { _target = nullptr; }

    /// The update server's base address: ResourceLoadType::i()'s AndroidURL; empty without that object.
    static std::string ServerURL();
    /// The base address and `fileName` joined with one "/" (none added when the base ends with one); empty
    /// without a base address, so no request goes to a host guessed from the file name.
    static std::string ServerFileUrl(std::string_view fileName);
    /// Downloads "_BuildingTime.txt" from the update server, then passes the body to CallBack when it is
    /// set and alive: an empty text when the request failed. Start it on a component of the caller's.
    static engine::Routine LoadBuildingTime(StringDelegate CallBack);
    /// The same with "CrateonVersion.txt".
    static engine::Routine LoadCrateonVersion(StringDelegate CallBack);

  private:
    // Fills the slot of the record's kind from `folderObject`; false when that object is not of the kind's
    // folder index class or the lookup fails. The kinds with no slot succeed without loading anything.
    bool FillFrom(const std::shared_ptr<engine::DataObject>& folderObject, const std::string& lookupId,
                  AssetSource& source);
};

}  // namespace zumzum
