#pragma once
// Saves generated texts so that a reader never sees half a file.
#include <filesystem>

#include "tools/tablegen/GeneratedFile.h"

namespace zumzum {

class OutputFile {
  public:
    /// Writes the text under a temporary name in the folder (created when missing), then renames it into
    /// place. Throws TableGenError when either step fails.
    static void Write(const std::filesystem::path& folder, const GeneratedFile& file);
};

}  // namespace zumzum
