#pragma once
// Scope for changes of several keys that must agree: all of them are stored, or none.
#include "engine/prefs/IPreferenceStore.h"

namespace engine {

class PreferenceTransaction {
  public:
    /// Opens a transaction on the store (joining one already open on it).
    explicit PreferenceTransaction(IPreferenceStore& store);
    /// Rolls back unless Commit was called, so an exception leaves the old values.
    ~PreferenceTransaction();
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

    /// Agrees to the changes; the outermost scope stores them. Throws PreferenceError when nothing was
    /// stored.
    void Commit();

  private:
    IPreferenceStore& m_store;
    bool m_open = true;
};

}  // namespace engine
