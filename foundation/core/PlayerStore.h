#pragma once
// What the foundation reads of the player's store. The store and its key table belong to the game data, above
// the foundation, so the game's start-up hands the foundation a reader with PlayerStore::Use. Until then, and
// in programs without the game data, the key table's defaults hold: music and sound on, no login id.
#include <string>

namespace zumzum {

class PlayerStore {
  public:
    virtual ~PlayerStore() = default;

    /// The stored music switch.
    virtual bool isMusic() const = 0;
    /// The stored sound-effects switch.
    virtual bool IsSound() const = 0;
    /// The stored online-service login id; empty when none is stored.
    virtual std::string openId() const = 0;

    /// Reads go to `store` from now on (not owned; nullptr goes back to the defaults). Returns the reader
    /// used before, so that a caller can put it back.
    static const PlayerStore* Use(const PlayerStore* store);
    /// The reader in use, or the defaults.
    static const PlayerStore& Current();
};

}  // namespace zumzum
