#pragma once
// A scratch folder with helpers to write and read the files of a test inside it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchFolder.h"

namespace zumzum::test {

class ScratchFiles {
  public:
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    /// The full path of an entry inside the folder, as text.
    std::string operator/(const std::string& relative) const { return (Path() / relative).string(); }
    /// Writes bytes to a file inside the folder, creating its sub-folders.
    void Write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path file = Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// The bytes of a file inside the folder.
    std::string Read(const std::string& relative) const {
        std::ifstream in(Path() / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

  private:
    ScratchFolder m_folder;
};

}  // namespace zumzum::test
