/*
 * Fills three lookup tables and answers queries on them with copies. The dependency table is
 * filled asynchronously: InitConfigManager starts a routine that downloads and opens the manifest
 * pack and then copies its listing, so a lookup made earlier finds no entries from it. The two
 * text tables are filled synchronously from built-in files by their load methods. The static table
 * lookups go through the shared instance, whereas the loaders write to the object they are called
 * on.
 */
#include "foundation/resources/ConfigManager.h"

#include <array>
#include <utility>

#include "engine/assets/AssetName.h"
#include "engine/net/HttpGet.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/CrateonManifest.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "foundation/resources/LoadVo.h"
#include "foundation/resources/ResourceLoadType.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
constexpr std::string_view kResourcesText = "Resources.txt";
constexpr std::string_view kResourcesFolderText = "ResourcesFolder.txt";
constexpr std::string_view kIdKey = "id";

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPicNames{{
    {"money1", "icon_redbag"},
    {"gold", "coin"},
    {"skill1", "icon_prop_1"},
    {"skill2", "icon_prop_2"},
    {"skill3", "icon_prop_3"},
    {"skill4", "icon_prop_4"},
    {"iphone", "iphone"},
    {"money", "icon_redbag"},
}};

// The pair-list rows of a built-in text file's lines from `firstLine` on; none when the file is missing.
std::vector<StringDictionary> TextIndexRows(std::string_view fileName, std::size_t firstLine) {
    std::optional<std::string> text = BuiltInResources::Store().ReadText(fileName);
    if (!text) return {};
    std::vector<std::string> lines = Commonfun::SplitFromStringList(*text, "\n");
    std::vector<StringDictionary> rows;
    // Rows without an id are returned too; the callers drop them. With firstLine 1, three lines
    // give two rows.
    for (std::size_t i = firstLine; i < lines.size(); ++i)
        rows.push_back(Commonfun::StringToDictionary(lines[i]));
    return rows;
}
}  // namespace

void ConfigManager::InitConfigManager() {
    LaunchRoutineHost::MyStartFibrel(LoadABDependencies());
}

engine::Routine ConfigManager::LoadABDependencies() {
    return DownloadDependencies(engine::Ref<ConfigManager>(this));
}

engine::Routine ConfigManager::DownloadDependencies(engine::Ref<ConfigManager> manager) {
    // Tested before the request is built, so the other modes finish without any network traffic.
    if (ResourceLoadType::m_type != LoadMode::Crateon) co_return;
    engine::HttpRequest request;
    request.url = LoadVo::ServerFileUrl(kManifestPack);
    engine::HttpResult result = co_await engine::HttpGet(request);
    // The reference is resolved only after the wait, since the manager may be gone by the time the
    // download ends.
    ConfigManager* self = manager.Get();
    if (!result.ok || self == nullptr) co_return;
    std::unique_ptr<engine::AssetPack> pack = engine::AssetPack::Open(
        std::vector<std::uint8_t>(result.body.begin(), result.body.end()), request.url);
    if (!pack) co_return;
    // Stored before the manifest is looked up, so the pack stays held even when a check below ends
    // the routine.
    self->m_manifestPack = std::make_shared<LoadedPack>(std::move(pack));
    if (self->m_manifestPack->Pack().FindAsset(kManifestObject, "json") == nullptr) co_return;
    auto manifest = std::dynamic_pointer_cast<CrateonManifest>(
        self->m_manifestPack->LoadDataObjectNamed(kManifestObject));
    if (!manifest) co_return;
    // Entries are overwritten one by one without clearing the map: a pack stored by an earlier run
    // and absent from this manifest keeps its old dependencies.
    for (const CrateonManifest::Pack& listed : manifest->packs)
        self->ABDependencies[listed.name] = listed.dependencies;
}

std::vector<std::string> ConfigManager::GetDependenciesByItem(std::string_view item) {
    const auto& stored = Instance()->ABDependencies;
    auto found = stored.find(item);
    return found != stored.end() ? found->second : std::vector<std::string>{};
}

std::vector<std::string> ConfigManager::GetResourcesFolderByName(std::string_view name) {
    auto& rows = Instance()->ResourcesFolderTxt;
    auto found = rows.find(name);
    return found != rows.end() ? found->second.ItemName() : std::vector<std::string>{};
}

StringDictionary ConfigManager::GetResourcesTxtByName(std::string_view name) {
    const auto& rows = Instance()->ResourcesTxt;
    // The name is compared as given, so one with capitals misses the row stored under its folded
    // id.
    auto found = rows.find(name);
    return found != rows.end() ? found->second : StringDictionary{};
}

std::vector<std::string> ConfigManager::GetAllResourcesFormName() {
    std::vector<std::string> ids;
    // The map is ordered, so the ids come out sorted rather than in file order.
    for (const auto& [id, row] : Instance()->ResourcesTxt)
        ids.push_back(id);
    return ids;
}

void ConfigManager::LoadResourcesTxt() {
    for (StringDictionary& row : TextIndexRows(kResourcesText, 1))
        if (const std::string* id = row.Find(std::string(kIdKey)))
            ResourcesTxt.insert_or_assign(engine::AssetName::Fold(*id), std::move(row));
}

void ConfigManager::LoadResourcesFolderTxt() {
    for (StringDictionary& row : TextIndexRows(kResourcesFolderText, 0))
        if (const std::string* id = row.Find(std::string(kIdKey))) {
            // The id points into the row, so it is copied before the row is moved from; both
            // happening in one call would leave their order open.
            std::string key = *id;
            ResourcesFolderTxt.insert_or_assign(std::move(key), ResolveResourcesFolderTxt(std::move(row)));
        }
}

std::string ConfigManager::getPicName(std::string_view type) {
    // Matching is exact: "money1" gives "icon_redbag", while "Gold" gives an empty name.
    for (const auto& [kind, icon] : kPicNames)
        if (kind == type) return std::string(icon);
    return {};
}

}  // namespace zumzum
