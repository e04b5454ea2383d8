/*
 * Gives a ball status its enumerator's name; a value outside the three yields an empty view.
 */
#include "battle/balls/BallStatus.h"

namespace zumzum {

std::string_view ToString(BallStatus status) {
    switch (status) {
        case BallStatus::Hold:
            return "Hold";
        case BallStatus::Shot:
            return "Shot";
        case BallStatus::Return:
            return "Return";
    }
    return "";
}

}  // namespace zumzum
