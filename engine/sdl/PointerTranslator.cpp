/*
 * Converts window points and touch fractions to screen pixels with the sizes last set, and ties a
 * finger to one pointer id from its down to its up.
 */
#include "engine/sdl/PointerTranslator.h"

#include <algorithm>

#include "engine/sdl/WindowMapping.h"
#include "engine/ui/Input.h"

namespace engine {

void PointerTranslator::Mouse(PointerPhase phase, Vector2 windowPoint, bool fromTouch) {
    if (!fromTouch) Input::PushPointer(phase, WindowToScreen(windowPoint, m_windowSize, m_screenSize));
}

void PointerTranslator::Finger(PointerPhase phase, long long finger, Vector2 fraction) {
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) {
        if (phase != PointerPhase::Down) return;
        // With ids 0 and 2 held, the next finger gets 1.
        int id = 0;
        while (
            std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; }))
            ++id;
        it = m_fingers.emplace(finger, id).first;
    }
    // Copied out first, because the erase below invalidates the iterator.
    const int pointer = it->second;
    if (phase == PointerPhase::Up) m_fingers.erase(it);
    Input::PushPointer(phase, TouchToScreen(fraction, m_screenSize), pointer);
}

}  // namespace engine
