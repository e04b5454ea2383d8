#pragma once
// The toasts (rows of the tips table) that the battle's panels answer a refused purchase with.

namespace zumzum::RefusalTips {

/// Not enough diamonds.
inline constexpr int kTooFewDiamonds = 14;
/// No rewarded video was ready or it did not finish.
inline constexpr int kNoVideo = 9;

}  // namespace zumzum::RefusalTips
