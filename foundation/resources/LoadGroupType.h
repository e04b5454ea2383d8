#pragma once
// The groups under which loaded ids are noted for removal together.
#include <string_view>

namespace zumzum {

enum class LoadGroupType {
    LoginModule = 0,
};

/// The member's name.
std::string_view ToString(LoadGroupType group);

}  // namespace zumzum
