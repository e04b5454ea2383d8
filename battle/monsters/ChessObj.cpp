/*
 * Lays out a piece by sizing its rectangle to its whole footprint and centring it there, and
 * carries its extra references over to a clone.
 */
#include "battle/monsters/ChessObj.h"

namespace zumzum {

void ChessObj::SetChessPosAndSize(float singleWidth, float singleHeight, float interval) {
    const engine::Vector2Int size = GetSizeType();
    // Without a footprint the width below would be negative, so the base layout is used.
    if (size == engine::Vector2Int{0, 0}) {
        BaseMonster::SetChessPosAndSize(singleWidth, singleHeight, interval);
        return;
    }
    const float width = static_cast<float>(size.x);
    const float height = static_cast<float>(size.y);
    // Two cells of 100 with a gap of 10 give 110 * 2 - 10 = 210: the last gap is not covered.
    SetRectSize({(singleWidth + interval) * width - interval, (singleHeight + interval) * height - interval});
    transform()->SetLocalPosition(
        {(singleWidth + interval) * x + (width - 1) * 0.5f * (singleWidth + interval),
         (singleHeight + interval) * y + (height - 1) * 0.5f * (singleHeight + interval), 0});
    // The binding scaled the piece by its footprint; the rectangle already spans it.
    transform()->SetLocalScale({1, 1, 1});
}

void ChessObj::RemapReferences(const engine::CloneMap& map) {
    BaseMonster::RemapReferences(map);
    map.Remap(redbag);
    map.Remap(bomb);
}

}  // namespace zumzum
