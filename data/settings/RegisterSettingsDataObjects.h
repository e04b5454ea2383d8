#pragma once
// Start-up step: makes the settings classes known to the data object registry the loader builds with.

namespace zumzum {

/// Registers every settings class under its class name. Call before the first settings object is loaded;
/// later calls do nothing.
void RegisterSettingsDataObjects();

}  // namespace zumzum
