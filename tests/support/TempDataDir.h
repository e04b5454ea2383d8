#pragma once
// A fresh, empty data folder for one test: created unique under the temporary directory, removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/device/DataFolder.h"

namespace zumzum::test {

class TempDataDir {
  public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumzum-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
        m_path = pattern;
        engine::DataFolder::SetPath(m_path);
    }
    ~TempDataDir() {
        engine::DataFolder::SetPath({});
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

}  // namespace zumzum::test
