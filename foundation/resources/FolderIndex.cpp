/*
 * Maps a folder's ids to positions on the first lookup, then answers from that map.
 */
#include "foundation/resources/FolderIndex.h"

#include "foundation/core/MyDebug.h"
#include "foundation/resources/ResourceTexts.h"

namespace zumzum {

// A missing "name" throws, while a missing "ids" gives an empty list.
FolderIndex::FolderIndex(const nlohmann::json& fields)
    : name(fields.at("name").get<std::string>()), ids(fields.value("ids", std::vector<std::string>{})) {}

std::optional<std::string> FolderIndex::EntryOf(const std::string& id,
                                                const std::vector<std::string>& entries) {
    if (m_dic.empty()) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // For a repeated id the last position wins: ids a, b, a map a to 2.
            m_dic[ids[i]] = i;
            if (i >= entries.size()) return std::nullopt;
            if (entries[i].empty()) {
                std::string line(ResourceTexts::kEmptyEntryId);
                line.append(ids[i]).append(ResourceTexts::kEmptyEntryIndex).append(name);
                line.append(ResourceTexts::kEmptyEntryEnd);
                MyDebug::LogYellow(line);
            }
        }
    }
    auto position = m_dic.find(id);
    // The bound is tested again because an id is mapped before the entries are counted.
    if (position == m_dic.end() || position->second >= entries.size()) return std::nullopt;
    return entries[position->second];
}

}  // namespace zumzum
