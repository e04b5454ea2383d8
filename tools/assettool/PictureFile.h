#pragma once
// Reading and writing picture files (PNG, and whatever else the reader knows) as 32-bit pictures.
#include <optional>
#include <string>

#include "tools/assettool/Bitmap.h"

namespace zumzum {

class PictureFile {
  public:
    /// The picture at path in four channels; nullopt when the file cannot be read as a picture.
    static std::optional<Bitmap> Load(const std::string& path);
    /// Writes the picture as PNG through a temporary file renamed over path; false when that fails.
    static bool SavePng(const Bitmap& picture, const std::string& path);
};

}  // namespace zumzum
