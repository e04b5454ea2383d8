/*
 * Hashes a name once, then mixes that hash with a slot number to get as many repeatable values as
 * a recipe needs.
 */
#include "tools/assetgen/NameHash.h"

namespace zumzum {

std::uint32_t NameHash::Of(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Where char is signed, a byte above 127 would otherwise widen to a negative number and
        // change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

float NameHash::Fraction(std::uint32_t hash, std::uint32_t slot) {
    // The finalizer of MurmurHash3 spreads every input bit over the result.
    std::uint32_t x = hash ^ (slot * 0x9E3779B9u);
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFFu) / 65535.0f;
}

float NameHash::Between(std::uint32_t hash, std::uint32_t slot, float low, float high) {
    return low + (high - low) * Fraction(hash, slot);
}

}  // namespace zumzum
