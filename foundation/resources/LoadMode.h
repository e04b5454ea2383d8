#pragma once
// Where the loader takes assets from: the built-in resources or the asset packs the update scene loaded.
#include <string_view>

namespace zumzum {

enum class LoadMode {
    Resources = 0,
    Crateon = 1,
};

/// The member's name.
std::string_view ToString(LoadMode mode);

}  // namespace zumzum
