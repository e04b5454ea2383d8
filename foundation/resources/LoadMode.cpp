/*
 * Gives a load mode's name as text, or an empty view for a value outside the enumeration.
 */
#include "foundation/resources/LoadMode.h"

namespace zumzum {

std::string_view ToString(LoadMode mode) {
    switch (mode) {
        case LoadMode::Resources:
            return "Resources";
        case LoadMode::Crateon:
            return "Crateon";
    }
    return {};
}

}  // namespace zumzum
