/*
 * Maps each comparison kind to its enumerator name as a view of a string literal, so the result
 * stays valid for the whole program.
 */
#include "foundation/utils/CompareType.h"

namespace zumzum {

std::string_view ToString(CompareType type) {
    switch (type) {
        case CompareType::Greater:
            return "Greater";
        case CompareType::Less:
            return "Less";
        case CompareType::Equal:
            return "Equal";
        case CompareType::GreaterEqual:
            return "GreaterEqual";
        case CompareType::LessEqual:
            return "LessEqual";
        case CompareType::NotEqual:
            return "NotEqual";
    }
    // Reached only by a value cast from outside the enumerators, which gets an empty view.
    return {};
}

}  // namespace zumzum
