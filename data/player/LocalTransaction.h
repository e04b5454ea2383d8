#pragma once
// Scope for player changes of several keys that must agree (equip, upgrade, rewards...): all are stored or
// none. Scopes nest and join the outermost one.
#include "engine/prefs/PreferenceTransaction.h"

namespace zumzum {

class LocalTransaction {
  public:
    /// Opens a transaction on LocalData's store.
    LocalTransaction();
    /// Without a commit, undoes the changes and empties LocalData's read caches, which may hold undone
    /// values.
    ~LocalTransaction();
    LocalTransaction(const LocalTransaction&) = delete;
    LocalTransaction& operator=(const LocalTransaction&) = delete;

    /// Agrees to the changes; throws engine::PreferenceError when nothing was stored.
    void Commit();

  private:
    engine::PreferenceTransaction m_transaction;
    bool m_committed = false;
};

}  // namespace zumzum
