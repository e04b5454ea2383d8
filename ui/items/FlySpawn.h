#pragma once
// The spawn loop of one fly effect: kept on the loading layer's root (which lives for the whole scene), it
// creates one icon per start position, one a frame at most and 0.05 s of scaled time apart, the first at
// once, then removes itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumzum {

class FlySpawn : public engine::Behaviour {
  public:
    using Spawner = void (*)(engine::Vector3 position);
    static constexpr float kSpawnSeconds = 0.05f;

    /// The start positions of the icons, in the window layer's space.
    std::vector<engine::Vector3> posList;

    /// Starts the loop; nothing without the loading layer.
    static void Start(std::vector<engine::Vector3> positions, Spawner spawn);

  private:
    void SpawnAt(int index);
    void Done();

    Spawner spawn_ = nullptr;
};

}  // namespace zumzum
