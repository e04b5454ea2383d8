#pragma once
// The exit codes of `zumzum`: whether the game can run, and if not, whose files stop it.

namespace zumzum {

enum class StartExit : int {
    /// Everything the start checks loaded.
    Ready = 0,
    /// The game's own data (assets folder, resource index, settings objects, tables, templates) is unusable.
    GameDataUnusable = 1,
    /// The player's data folder or preference store cannot be opened for reading and writing.
    PlayerStoreUnusable = 2,
};

}  // namespace zumzum
