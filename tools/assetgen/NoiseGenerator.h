#pragma once
// The synthesizer's own noise source (xorshift32), so a sound's noise depends on its seed alone.
#include <cstdint>

namespace zumzum {

class NoiseGenerator {
  public:
    /// Seed 0 (which xorshift cannot use) is replaced by a fixed value.
    explicit NoiseGenerator(std::uint32_t seed);

    /// The next 32 random bits.
    std::uint32_t NextBits();
    /// A level in [-1, 1].
    float NextLevel();

  private:
    std::uint32_t m_state;
};

}  // namespace zumzum
