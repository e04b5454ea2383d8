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
/// The start's first part: the assets folder and its index, and the player's store.
StartExit StartEssentials(const StartOptions& options);
/// The start's second part: the settings objects, tables and templates, loaded as the game will load them
/// (from the packs when the update switched to them).
StartExit CheckGameData();

}  // namespace zumzum
