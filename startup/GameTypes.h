#pragma once
// Everything object templates and data objects may name: component types, handlers and data object classes.

namespace zumzum {

/// Registers every component type and data object class of the game; calling it again changes nothing.
void RegisterGameTypes();

}  // namespace zumzum
