#pragma once
// The start's check of the object templates.
#include "startup/StepResult.h"

namespace zumzum {

/// Instances every object template the resource index lists (kinds Stamplets and FBX) once, with every
/// component field and handler bound, and frees the copies before it returns; a template that does not
/// instance cleanly is a failure with its first error.
StepResult InstanceObjectTemplates();

}  // namespace zumzum
