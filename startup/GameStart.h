#pragma once
// The start of `zumzum`: every file the game needs is found, loaded and checked before anything is said
// to be ready, and a failure is one line naming the file and the cause.
#include "startup/StartExit.h"
#include "startup/StartOptions.h"

namespace zumzum {

/// Runs the start: the assets folder and its index, the player's store, the settings objects, the
/// configuration tables and the object templates. Writes what loaded to stdout and each failure as one line
/// to stderr; returns Ready, or the exit code of the first step that failed.
StartExit StartGame(const StartOptions& options);

}  // namespace zumzum
