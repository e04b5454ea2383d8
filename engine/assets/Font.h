#pragma once
// A font as data: the font file to draw with. The renderer opens the file; loading only checks it is there.
#include <string>

namespace engine {

struct Font {
    std::string name;  ///< the font's resource name
    std::string file;  ///< the font file's path, relative to the store root or the pack
};

}  // namespace engine
