/*
 * Turns a type into static text that callers may keep without copying it.
 */
#include "foundation/audio/AudioType.h"

namespace zumzum {

std::string_view ToString(AudioType type) {
    switch (type) {
        case AudioType::Sound:
            return "Sound";
        case AudioType::BGM:
            return "BGM";
    }
    return {};
}

}  // namespace zumzum
