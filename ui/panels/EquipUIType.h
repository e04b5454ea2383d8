#pragma once
// The display mode of an equipment cell: which marks it shows and what a tap does.

namespace zumzum {

enum class EquipUIType {
    EquipDef = 0,
    Combine = 1,
    CombineBar = 2,
    CombineBarBg = 3,
    PanelUpgrade = 4,
    PanelBreakDownUp = 5,
    PanelBreakDownDown = 6,
    GameDrop = 7,
    StageResult = 8,
    CombineAni = 9,
    EquipBar = 10,
};

}  // namespace zumzum
