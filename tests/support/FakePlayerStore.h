#pragma once
// A player store whose switches and login id the test sets; the foundation reads it while it lives, and the
// reader used before comes back at its end.
#include <string>

#include "foundation/core/PlayerStore.h"

namespace zumzum::test {

class FakePlayerStore final : public PlayerStore {
  public:
    FakePlayerStore() : m_previous(PlayerStore::Use(this)) {}
    ~FakePlayerStore() override { PlayerStore::Use(m_previous); }
    FakePlayerStore(const FakePlayerStore&) = delete;
    FakePlayerStore& operator=(const FakePlayerStore&) = delete;

    bool isMusic() const override { return music; }
    bool IsSound() const override { return sound; }
    std::string openId() const override { return loginId; }

    bool music = true;
    bool sound = true;
    std::string loginId;

  private:
    const PlayerStore* m_previous;
};

}  // namespace zumzum::test
