#pragma once
// Makes the screens' component types and button handlers known to object templates.

namespace zumzum {

/// Registers every component type and handler of the screens; calling it again changes nothing.
void RegisterUiScreenComponents();

}  // namespace zumzum
