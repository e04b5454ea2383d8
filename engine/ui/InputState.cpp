#include "engine/ui/InputState.h"

namespace engine {

void InputState::BeginFrame() {
    framePointers_.swap(pointerQueue_);
    pointerQueue_.clear();
    wentDown_.clear();
    wentUp_.clear();
    for (const KeyInput& k : keyQueue_) {
        if (k.down) {
            if (held_.insert(k.key).second) wentDown_.insert(k.key);
        } else if (held_.erase(k.key) != 0) {
            wentUp_.insert(k.key);
        }
    }
    keyQueue_.clear();
    mouseWentDown_ = mouseWentUp_ = false;
    for (const PointerInput& p : framePointers_) {
        if (p.pointerId != 0) continue;
        mousePosition_ = p.position;
        if (p.phase == PointerPhase::Down && !mouseHeld_) mouseHeld_ = mouseWentDown_ = true;
        if (p.phase == PointerPhase::Up && mouseHeld_) {
            mouseHeld_ = false;
            mouseWentUp_ = true;
        }
    }
}

}  // namespace engine
