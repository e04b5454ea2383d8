#pragma once
// Stable numbers from an asset's name, so the recipe derived from a name never changes between runs or
// machines.
#include <cstdint>
#include <string_view>

namespace zumzum {

class NameHash {
  public:
    /// FNV-1a of the name's bytes.
    static std::uint32_t Of(std::string_view name);
    /// A fraction in [0, 1] drawn from the hash; each slot gives an independent draw.
    static float Fraction(std::uint32_t hash, std::uint32_t slot);
    /// Fraction mapped onto [low, high].
    static float Between(std::uint32_t hash, std::uint32_t slot, float low, float high);
};

}  // namespace zumzum
