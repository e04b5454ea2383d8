#pragma once
// What every folder index object shares: the ids of one folder, its name, and the id -> position map that
// its first lookup builds. The asset list and the lookup of each kind are in ResourceFolderIndex.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"

namespace zumzum {

class FolderIndex : public engine::DataObject {
  public:
    /// The object's name: its folder name ("Sprite_BG"), or the atlas id for an atlas's object.
    std::string name;
    /// The folder's ids in the folder's order.
    std::vector<std::string> ids;
    /// id -> position in `ids`; built by the first lookup, never stored with the object.
    std::unordered_map<std::string, std::size_t> m_dic;

  protected:
    /// Reads "name" and "ids" of a document's fields; throws nlohmann::json errors when they are missing or
    /// not texts.
    explicit FolderIndex(const nlohmann::json& fields);

    /// The entry of `entries` at the position of `id`: the asset's name, or empty for an empty entry; nullopt
    /// when the id is not listed or lies beyond the entries. While m_dic is empty this first maps the ids,
    /// writing the yellow debug line for each empty entry, and fails when the entries run out before the
    /// ids (the ids mapped so far stay mapped).
    std::optional<std::string> EntryOf(const std::string& id, const std::vector<std::string>& entries);
};

}  // namespace zumzum
