#pragma once
// What the layout check found: one line per fault, and which records may not spawn.
#include <set>
#include <string>
#include <vector>

namespace zumzum {

struct StageLayoutFaults {
    /// One line per fault, naming the layout and the record.
    std::vector<std::string> lines;
    /// A fault of the stage's own fields: nothing of the stage spawns.
    bool stageFaulty = false;
    /// Indexes into stageInfoList of the layers that spawn nothing.
    std::set<int> faultyLayers;
    /// The boss-phase pool spawns nothing.
    bool bossPoolFaulty = false;

    bool empty() const { return lines.empty(); }
    /// Whether the layer at that index may spawn.
    bool LayerSpawns(int index) const { return !stageFaulty && faultyLayers.count(index) == 0; }
};

}  // namespace zumzum
