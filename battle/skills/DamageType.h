#pragma once
// The element of a hit, chosen by the ball's damage component; its number is also the hit's text colour row.

namespace zumzum {

enum class DamageType {
    Common = 1,
    Fire = 2,
    Water = 3,
    Thunder = 4,
    Copy = 5,
    Shock = 6,
    Light = 7,
    Bomb = 8,
    Elasticity = 9,
};

}  // namespace zumzum
