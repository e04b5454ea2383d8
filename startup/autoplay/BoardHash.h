#pragma once
// A fingerprint of the board: every anchor's monster id, cell and hit points in cell order, FNV-1a.
#include <cstdint>
#include <vector>

namespace zumzum {

class BaseMonster;

class BoardHash {
  public:
    /// The hash of the present grid; equal boards give equal values.
    static uint64_t Current();
    /// The pieces on the board, each once at its anchor, in cell order.
    static std::vector<const BaseMonster*> Anchors();
};

}  // namespace zumzum
