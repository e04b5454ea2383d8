#pragma once
// Which server set the online services use.
#include <string_view>

namespace zumzum {

enum class UrbixUrl {
    http_local_server = 0,
    http_remote_server = 1,
};

/// The member name; empty for a value outside the enumeration.
std::string_view ToString(UrbixUrl value);

}  // namespace zumzum
