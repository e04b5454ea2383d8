/*
 * Maps progress to a share of the way; out-back at 0.5 already gives about 1.088, then falls back
 * to 1.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;
            float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace engine
