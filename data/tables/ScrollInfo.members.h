// Run-time field of ScrollInfo, inside the generated class: neither stored nor cloned.
/// On the scroll entries of a stage's result list: how many scrolls of this kind dropped in the stage.
int StageDropCount = 0;

// Derived members (ScrollInfo.cpp).
/// The player's scrolls of this kind.
int OwnerCount() const;
/// A uniformly drawn row of sheet 1 (the battle's scroll drops); nullptr when the sheet is empty.
static ScrollInfo* RandomScrollInfo();
