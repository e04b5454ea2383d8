/*
 * Moves pictures between files and memory through the stb libraries, whose code is compiled into
 * this source with internal linkage. Pixels are four tightly packed bytes in both directions, so
 * the layout matches Bitmap without conversion.
 */
#include "tools/assettool/PictureFile.h"

#include <cstdio>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace zumzum {

std::optional<Bitmap> PictureFile::Load(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The last argument forces four channels whatever the file holds; channels receives the file's
    // own count and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) return std::nullopt;
    // The pixels are copied into the vector before stb's buffer is freed.
    Bitmap picture{width, height, {data, data + static_cast<size_t>(width) * height * 4}};
    stbi_image_free(data);
    return picture;
}

bool PictureFile::SavePng(const Bitmap& picture, const std::string& path) {
    // An empty picture is refused before the disk is touched.
    if (picture.width <= 0 || picture.height <= 0) return false;
    // A kill while writing must not leave half a picture under the real name.
    const std::string temporary = path + ".tmp";
    if (!stbi_write_png(temporary.c_str(), picture.width, picture.height, 4, picture.pixels.data(),
                        picture.width * 4))
        return false;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace zumzum
