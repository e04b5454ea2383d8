/*
 * Maps each drop type to its lower-case name and builds the object template's name from it, so
 * renaming a string here changes which template is requested.
 */
#include "battle/drops/eDropType.h"

namespace zumzum {

std::string_view ToString(eDropType type) {
    switch (type) {
        case eDropType::gold:
            return "gold";
        case eDropType::diamond:
            return "diamond";
        case eDropType::scroll:
            return "scroll";
        case eDropType::skill:
            return "skill";
        case eDropType::equip:
            return "equip";
        case eDropType::health:
            return "health";
        case eDropType::addball:
            return "addball";
    }
    // Reached only by a value outside the enum; its template name is then just "drop_".
    return "";
}

std::string DropTemplateName(eDropType type) {
    return "drop_" + std::string(ToString(type));
}

}  // namespace zumzum
