#pragma once
// The item cells on the battle's equipment and scroll drops: the battle asks for them through its drop
// manager's seam, which this installs.

namespace zumzum {

/// Sets the drop manager's item-view seam: an equipment drop shows its item's game-drop cell and a scroll
/// drop its scroll cell without the count, each 100 by 100 on the drop; a pooled drop reuses its cell.
void InstallDropItemViews();

}  // namespace zumzum
