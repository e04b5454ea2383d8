#pragma once
// Scope for player changes of several keys that must agree (equip, upgrade, rewards...): all are stored or
// none. Scopes nest and join the outermost one, which also holds what must wait for the outcome: effects
// (broadcasts, records, screen effects) go out only once the changes are stored, and in-memory state is
// put back when they are undone.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/prefs/PreferenceTransaction.h"

namespace zumzum {

class LocalTransaction {
  public:
    /// Opens a transaction on LocalData's store.
    LocalTransaction();
    /// Without a commit, undoes the changes and empties LocalData's read caches, which may hold undone
    /// values; the outermost scope then runs the undos and drops the effects.
    ~LocalTransaction();
    LocalTransaction(const LocalTransaction&) = delete;
    LocalTransaction& operator=(const LocalTransaction&) = delete;

    /// Agrees to the changes; throws engine::PreferenceError when nothing was stored. The outermost scope
    /// then runs the effects, in the order they came.
    void Commit();

    /// Whether a transaction is open.
    static bool IsOpen() { return OpenId() != 0; }
    /// The open outermost transaction's id, never the same for two transactions; 0 without one.
    static std::uint64_t OpenId();
    /// Runs `effect` at once without a transaction; inside one, after the outermost commit, or never when
    /// the changes are undone.
    static void AfterCommit(std::function<void()> effect);
    /// Inside a transaction, runs `undo` when the changes are undone, latest first, after the store and
    /// LocalData's caches went back; nothing without a transaction.
    static void OnRollback(std::function<void()> undo);

  private:
    std::optional<engine::PreferenceTransaction> m_transaction;
    bool m_committed = false;
    // The outermost scope only.
    std::uint64_t m_id = 0;
    std::vector<std::function<void()>> m_effects;
    std::vector<std::function<void()>> m_undos;
};

}  // namespace zumzum
