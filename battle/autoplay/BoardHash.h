#pragma once
// A fingerprint of the board: every anchor's monster id, cell and hit points in cell order, FNV-1a.
#include <cstdint>

namespace zumzum {

class BoardHash {
  public:
    /// The hash of the present grid; equal boards give equal values.
    static uint64_t Current();
};

}  // namespace zumzum
