/*
 * Maps each format to its member name by a switch; the return behind it serves values outside the
 * enum.
 */
#include "foundation/timers/CountDownFormat.h"

namespace zumzum {

std::string_view ToString(CountDownFormat format) {
    switch (format) {
        case CountDownFormat::M_S:
            return "M_S";
        case CountDownFormat::H_M_S:
            return "H_M_S";
        case CountDownFormat::D_H_M_S:
            return "D_H_M_S";
    }
    return {};
}

}  // namespace zumzum
