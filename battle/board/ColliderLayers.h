#pragma once
// The collider layer numbers the battle tests objects against, set at start-up from the named layers.

namespace zumzum {

struct ColliderLayers {
    /// The layer named "Ball"; -1 (matches nothing) until set.
    static inline int BallLayer = -1;
};

}  // namespace zumzum
