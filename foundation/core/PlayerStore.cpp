/*
 * Routes reads of the player's settings to one reader shared by the whole program, or to fixed
 * defaults while none is set.
 */
#include "foundation/core/PlayerStore.h"

#include <utility>

namespace zumzum {
namespace {

class DefaultPlayerStore final : public PlayerStore {
  public:
    bool isMusic() const override { return true; }
    bool IsSound() const override { return true; }
    std::string openId() const override { return {}; }
};

const DefaultPlayerStore kDefaults;
const PlayerStore* g_store = nullptr;

}  // namespace

const PlayerStore* PlayerStore::Use(const PlayerStore* store) {
    // The pointer is borrowed, so replace a reader here before destroying it.
    return std::exchange(g_store, store);
}

const PlayerStore& PlayerStore::Current() {
    return g_store != nullptr ? *g_store : kDefaults;
}

}  // namespace zumzum
