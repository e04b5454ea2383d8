#pragma once
// The start's check of the settings objects the game reads.
#include "startup/StepResult.h"

namespace zumzum {

/// Loads the load-mode settings "ResourceLoadType" (from the assets folder itself, as the loader does),
/// applies the online-service settings (ApplyServiceSettings) and loads every other settings object that
/// has a reader; each object is loaded once, as its readers will find it.
StepResult LoadSettingsObjects();

}  // namespace zumzum
