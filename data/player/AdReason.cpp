/*
 * Maps each reason for a rewarded ad to a literal, so the returned view never dangles.
 */
#include "data/player/AdReason.h"

namespace zumzum {

std::string_view ToString(AdReason value) {
    switch (value) {
        case AdReason::BuyPower:
            return "BuyPower";
        case AdReason::Resurgence:
            return "Resurgence";
    }
    return {};
}

}  // namespace zumzum
