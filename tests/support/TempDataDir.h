#pragma once
// A fresh, empty data folder for one test: a scratch folder that the data folder points at until the end.
#include <filesystem>

#include "engine/device/DataFolder.h"
#include "support/ScratchFolder.h"

namespace zumzum::test {

class TempDataDir {
  public:
    TempDataDir() { engine::DataFolder::SetPath(m_folder.Path()); }
    ~TempDataDir() { engine::DataFolder::SetPath({}); }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return m_folder.Path(); }

  private:
    ScratchFolder m_folder;
};

}  // namespace zumzum::test
