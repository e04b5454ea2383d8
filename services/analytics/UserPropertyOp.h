#pragma once
// The user-property operations of the analytics service.
#include <string_view>

namespace zumzum {

enum class UserPropertyOp {
    Set,
    SetOnce,
    Add,
};

/// The service's name of the operation: "userSet", "userSetOnce" or "userAdd".
std::string_view ToString(UserPropertyOp op);

}  // namespace zumzum
