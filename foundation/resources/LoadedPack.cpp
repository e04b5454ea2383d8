/*
 * Reads entries of one asset pack by path or by asset name and keeps the data objects it has
 * parsed. Texts and bytes are read anew on each request, and each miss is logged. Both data object
 * lookups meet in ObjectOf, which holds the cache and logs a given missing name once.
 */
#include "foundation/resources/LoadedPack.h"

#include "engine/core/Log.h"
#include "foundation/resources/DataObjectTypes.h"

namespace zumzum {
namespace {
constexpr std::string_view kDataObjectExtension = "json";

void LogNoEntry(const engine::AssetPack& pack, std::string_view what, std::string_view name) {
    std::string line = "asset pack '";
    line.append(pack.Label()).append("' has no ").append(what).append(" '").append(name).append("'");
    engine::Log::Error(line);
}
}  // namespace

// Takes ownership of the pack, which must not be null: the lookups call through it unchecked.
LoadedPack::LoadedPack(std::unique_ptr<engine::AssetPack> pack, const engine::DataObjectRegistry& registry)
    : m_pack(std::move(pack)), m_registry(registry) {}

LoadedPack::LoadedPack(std::unique_ptr<engine::AssetPack> pack)
    : LoadedPack(std::move(pack), DataObjectTypes::Registry()) {}

const engine::PackEntry* LoadedPack::FindLogged(std::string_view name) const {
    const engine::PackEntry* entry = m_pack->FindPath(name);
    if (entry == nullptr) LogNoEntry(*m_pack, "entry", name);
    return entry;
}

bool LoadedPack::Has(std::string_view name) {
    return FindLogged(name) != nullptr;
}

std::optional<std::string> LoadedPack::ReadText(std::string_view name) {
    const engine::PackEntry* entry = FindLogged(name);
    return entry ? m_pack->ReadText(*entry) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> LoadedPack::ReadBytes(std::string_view name) {
    const engine::PackEntry* entry = FindLogged(name);
    return entry ? m_pack->ReadBytes(*entry) : std::nullopt;
}

std::shared_ptr<engine::DataObject> LoadedPack::ObjectOf(const engine::PackEntry* entry,
                                                         std::string_view request) {
    if (entry == nullptr) {
        // The insert succeeds only for a name not seen before, so asking for "a" three times logs
        // one line.
        if (m_missed.emplace(request).second) LogNoEntry(*m_pack, "data object", request);
        return nullptr;
    }
    // Keyed by the entry's path, not the request, so a path lookup and a name lookup that reach
    // the same entry share one object.
    if (auto cached = m_objects.find(entry->path); cached != m_objects.end()) return cached->second;
    std::optional<std::string> text = m_pack->ReadText(*entry);
    std::shared_ptr<engine::DataObject> object =
        text ? m_registry.Parse(*text, m_pack->Label() + ":" + entry->path) : nullptr;
    // A null from failed reading or parsing is stored too, so that entry is not tried again.
    m_objects.emplace(entry->path, object);
    return object;
}

std::shared_ptr<engine::DataObject> LoadedPack::LoadDataObject(std::string_view name) {
    const engine::PackEntry* entry = m_pack->FindPath(name);
    // An entry that exists but is not JSON counts as a miss and is logged as one.
    if (entry != nullptr && entry->extension != kDataObjectExtension) entry = nullptr;
    return ObjectOf(entry, name);
}

std::shared_ptr<engine::DataObject> LoadedPack::LoadDataObjectNamed(std::string_view assetName) {
    return ObjectOf(m_pack->FindAsset(assetName, kDataObjectExtension), assetName);
}

}  // namespace zumzum
