/*
 * Folds the grid into one 64-bit number: a single walk collects the anchors, and four integers per
 * piece are mixed in byte by byte, so the order of pieces and of fields counts.
 */
#include "startup/autoplay/BoardHash.h"

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

void Mix(uint64_t& hash, int32_t value) {
    // Bytes are taken by shifting, lowest first, so the machine's byte order has no effect.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xffu;
        hash *= kPrime;
    }
}

}  // namespace

uint64_t BoardHash::Current() {
    uint64_t hash = kOffsetBasis;
    for (const BaseMonster* piece : Anchors()) {
        Mix(hash, piece->MonsterID());
        Mix(hash, piece->x);
        Mix(hash, piece->y);
        Mix(hash, piece->HP());
    }
    // A board without pieces gives kOffsetBasis unchanged.
    return hash;
}

std::vector<const BaseMonster*> BoardHash::Anchors() {
    std::vector<const BaseMonster*> anchors;
    for (const auto& cell : GameData::monsterArr)
        if (const BaseMonster* piece = cell.Get(); piece != nullptr && !piece->isPlaceHolder())
            anchors.push_back(piece);
    return anchors;
}

}  // namespace zumzum
