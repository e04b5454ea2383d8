#pragma once
// One text the generator produces, with the file name it is saved under.
#include <string>

namespace zumzum {

struct GeneratedFile {
    std::string fileName;
    std::string text;
};

}  // namespace zumzum
