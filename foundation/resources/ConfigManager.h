#pragma once
// The configuration manager: in pack mode it downloads the manifest pack once per start-up and records, for
// every asset pack the manifest lists, the packs it directly depends on. It also holds the older text
// indexes of the resources.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "foundation/core/Singleton.h"
#include "foundation/resources/LoadedPack.h"
#include "foundation/resources/ResolveResourcesFolderTxt.h"
#include "foundation/utils/StringDictionary.h"

namespace zumzum {

class ConfigManager : public Singleton<ConfigManager> {
  public:
    static constexpr std::string_view kFullTypeName = "ConfigManager";
    /// The manifest pack's name on the update server, and its manifest object's name.
    static constexpr std::string_view kManifestPack = "Crateon_Android";
    static constexpr std::string_view kManifestObject = "CrateonManifest";

    /// Older resource text index: lower-case id -> row.
    std::map<std::string, StringDictionary, std::less<>> ResourcesTxt;
    /// Pack name -> the packs it directly depends on.
    std::map<std::string, std::vector<std::string>, std::less<>> ABDependencies;
    /// Older folder text index: folder id -> row.
    std::map<std::string, ResolveResourcesFolderTxt, std::less<>> ResourcesFolderTxt;

    /// Starts LoadABDependencies on the launch behaviour (LaunchRoutineHost).
    void InitConfigManager();
    /// In pack mode, downloads the manifest pack (anew, without cache) and stores the direct dependencies of
    /// every pack it lists, a later listing replacing an earlier one. Nothing happens in built-in mode; a
    /// failed download or a pack without the manifest leaves the map as it was.
    engine::Routine LoadABDependencies();

    /// A new list of the stored direct dependencies of pack `item`; empty when it is not stored.
    static std::vector<std::string> GetDependenciesByItem(std::string_view item);
    /// A new list of the item ids of the older folder row `name`; empty when there is no such row.
    static std::vector<std::string> GetResourcesFolderByName(std::string_view name);
    /// A copy of the older resource row stored under `name` (a lower-case id); empty when none.
    static StringDictionary GetResourcesTxtByName(std::string_view name);
    /// A new list of the ids of the older resource text index.
    static std::vector<std::string> GetAllResourcesFormName();
    /// Reads the built-in text file "Resources.txt": every line after the first as pair-list text; a row
    /// holding "id" is stored under its id in lower case (a later row replaces an earlier one).
    void LoadResourcesTxt();
    /// Reads the built-in text file "ResourcesFolder.txt": every line as pair-list text; a row holding "id"
    /// is stored under its id as written.
    void LoadResourcesFolderTxt();
    /// The icon name of a reward kind ("gold" -> "coin"); empty for an unknown kind.
    static std::string getPicName(std::string_view type);

  private:
    static engine::Routine DownloadDependencies(engine::Ref<ConfigManager> manager);

    /// The manifest pack, held for the run once downloaded.
    std::shared_ptr<LoadedPack> m_manifestPack;
};

}  // namespace zumzum
