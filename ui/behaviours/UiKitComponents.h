#pragma once
// Makes the panel transitions, the canvas instance and the particle and camera behaviours known to object
// templates.

namespace zumzum {

/// Registers those component types; calling it again changes nothing.
void RegisterUiKitComponents();

}  // namespace zumzum
