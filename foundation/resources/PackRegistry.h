#pragma once
// The asset packs held loaded for the run: the update scene fills the list before it loads the game scene,
// and the loader reads it in pack mode.
#include <map>
#include <string>
#include <string_view>

#include "foundation/resources/HotUpdateResource.h"

namespace zumzum {

class PackRegistry {
  public:
    /// pack id -> record: one entry per pack of the server's version list (or per stored pack id).
    static inline std::map<std::string, HotUpdateResource, std::less<>> m_Lists;

    /// The record listed under `packId` (exact text); null when the pack is not listed.
    static const HotUpdateResource* Find(std::string_view packId) {
        auto found = m_Lists.find(packId);
        return found == m_Lists.end() ? nullptr : &found->second;
    }
};

}  // namespace zumzum
