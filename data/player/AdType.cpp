/*
 * Maps each ad kind to literal text for analytics; the spelling "Intersitial" matches the
 * enumerator and is what gets sent.
 */
#include "data/player/AdType.h"

namespace zumzum {

std::string_view ToString(AdType value) {
    switch (value) {
        case AdType::Banner:
            return "Banner";
        case AdType::Intersitial:
            return "Intersitial";
        case AdType::Reward:
            return "Reward";
    }
    return {};
}

}  // namespace zumzum
