#pragma once
// The one shared random generator. Integer draws exclude the upper end, float draws include both ends.
#include <cstdint>

namespace engine {

class Random {
  public:
    /// Reseeds the shared generator (tests and replays; the game never seeds it).
    static void InitState(uint32_t seed);
    /// An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
};

}  // namespace engine
