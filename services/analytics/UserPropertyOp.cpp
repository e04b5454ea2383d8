/*
 * Gives each user-property operation its service name, with empty text for a value outside the
 * enumeration.
 */
#include "services/analytics/UserPropertyOp.h"

namespace zumzum {

std::string_view ToString(UserPropertyOp op) {
    switch (op) {
        case UserPropertyOp::Set:
            return "userSet";
        case UserPropertyOp::SetOnce:
            return "userSetOnce";
        case UserPropertyOp::Add:
            return "userAdd";
    }
    return {};
}

}  // namespace zumzum
