/*
 * Gives a group's name as text, or an empty view for a value outside the enumeration.
 */
#include "foundation/resources/LoadGroupType.h"

namespace zumzum {

std::string_view ToString(LoadGroupType group) {
    switch (group) {
        case LoadGroupType::LoginModule:
            return "LoginModule";
    }
    return {};
}

}  // namespace zumzum
