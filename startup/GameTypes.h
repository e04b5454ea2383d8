#pragma once
// Makes the game known to the layers below it: everything object templates and data objects may name
// (component types, handlers and data object classes), and the foundation's seams into the game data.

namespace zumzum {

/// Registers every component type and data object class of the game and connects the foundation's seams;
/// calling it again changes nothing.
void RegisterGameTypes();

}  // namespace zumzum
