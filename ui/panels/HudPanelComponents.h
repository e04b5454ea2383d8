#pragma once
// Makes the battle's panels and the loading bars known to object templates.

namespace zumzum {

/// Registers the panels' component types and button handlers; calling it again changes nothing.
void RegisterHudPanels();

}  // namespace zumzum
