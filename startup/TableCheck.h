#pragma once
// The start's check of the configuration tables.
#include "startup/StepResult.h"

namespace zumzum {

/// Installs the tables' source (the resource loader) and loads every configuration table the game ships;
/// each failure names its table and the cause.
StepResult LoadConfigurationTables();

}  // namespace zumzum
