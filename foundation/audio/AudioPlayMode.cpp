/*
 * Turns a mode into a view of a string literal, so the result never dangles.
 */
#include "foundation/audio/AudioPlayMode.h"

namespace zumzum {

std::string_view ToString(AudioPlayMode mode) {
    switch (mode) {
        case AudioPlayMode::Show:
            return "Show";
        case AudioPlayMode::OnClick:
            return "OnClick";
    }
    return {};
}

}  // namespace zumzum
