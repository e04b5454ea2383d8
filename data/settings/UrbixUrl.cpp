/*
 * Gives the server set's name as text; a value such as 2, outside the enumeration, yields an empty
 * view.
 */
#include "data/settings/UrbixUrl.h"

namespace zumzum {

std::string_view ToString(UrbixUrl value) {
    switch (value) {
        case UrbixUrl::http_local_server:
            return "http_local_server";
        case UrbixUrl::http_remote_server:
            return "http_remote_server";
    }
    return {};
}

}  // namespace zumzum
