/*
 * Adapts the resource store to the asset source interface: it checks names and logs refusals here,
 * then leaves the loading to the store.
 */
#include "foundation/resources/BuiltInSource.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {
constexpr std::string_view kDataObjectExtension = ".json";

void LogMissing(std::string_view name, std::string_view reason) {
    std::string line = "built-in resource '";
    line.append(name).append("' ").append(reason);
    engine::Log::Error(line);
}
}  // namespace

bool BuiltInSource::Has(std::string_view name) {
    // The check precedes the join below because joining a path with an absolute name would discard
    // the root.
    if (!engine::AssetPath::IsSafeRelative(name)) {
        LogMissing(name, "refused: not a safe relative name");
        return false;
    }
    // With an error code the query returns false instead of throwing, so a failed query also
    // counts as not found.
    std::error_code error;
    if (std::filesystem::is_regular_file(m_store.Root() / std::string(name), error)) return true;
    LogMissing(name, "not found");
    return false;
}

std::shared_ptr<engine::DataObject> BuiltInSource::LoadDataObject(std::string_view name) {
    if (!name.ends_with(kDataObjectExtension)) {
        LogMissing(name, "is not a data object (\".json\")");
        return nullptr;
    }
    // Only this by-value view is shortened: "a/b.json" asks the store for "a/b".
    name.remove_suffix(kDataObjectExtension.size());
    return m_store.LoadDataObject(name);
}

}  // namespace zumzum
