#include "engine/prefs/PreferenceTransaction.h"

#include <cassert>

namespace engine {

PreferenceTransaction::PreferenceTransaction(IPreferenceStore& store) : m_store(store) {
    m_store.BeginTransaction();
}

PreferenceTransaction::~PreferenceTransaction() {
    if (m_open) m_store.RollbackTransaction();
}

void PreferenceTransaction::Commit() {
    assert(m_open && "a transaction scope commits once");
    if (!m_open) return;
    // The level is closed whatever the commit's outcome, so the destructor must not close it again.
    m_open = false;
    m_store.CommitTransaction();
}

}  // namespace engine
