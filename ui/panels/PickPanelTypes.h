#pragma once
// Registers the skill pick's and the revive offer's component types and button handlers for templates.

namespace zumzum {

void RegisterPickPanelTypes();

}  // namespace zumzum
