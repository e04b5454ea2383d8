/*
 * Steps one 32-bit state and scales its upper bits to levels, so equal seeds repeat the same
 * sequence.
 */
#include "tools/assetgen/NoiseGenerator.h"

namespace zumzum {

NoiseGenerator::NoiseGenerator(std::uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}

std::uint32_t NoiseGenerator::NextBits() {
    // These steps never turn a nonzero state into zero.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

float NoiseGenerator::NextLevel() {
    // The top 24 bits fit a float exactly.
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

}  // namespace zumzum
