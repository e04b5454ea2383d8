#pragma once
// LocalData over a fresh preference store in a test's own data folder; detached again at the end.
#include "data/player/LocalData.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempDataDir.h"

namespace zumzum::test {

class LocalDataScope {
  public:
    LocalDataScope() { LocalData::SetStore(&m_store); }
    ~LocalDataScope() { LocalData::SetStore(nullptr); }
    LocalDataScope(const LocalDataScope&) = delete;
    LocalDataScope& operator=(const LocalDataScope&) = delete;

    /// The store under LocalData, for reading or writing behind its back.
    engine::PreferenceStore& Store() { return m_store; }
    /// The store's file, to open a second connection as the next run would.
    std::filesystem::path File() const { return m_dir.Path() / "prefs.sqlite"; }

  private:
    TempDataDir m_dir;
    engine::PreferenceStore m_store{File()};
};

}  // namespace zumzum::test
