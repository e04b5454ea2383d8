#pragma once
// How the skill rows' float parameters become whole numbers: ids and counts round down, enum fields drop
// the fraction (the two differ below zero).
#include <cmath>

namespace zumzum::SkillParams {

inline int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

inline int Whole(float value) {
    return static_cast<int>(value);
}

}  // namespace zumzum::SkillParams
