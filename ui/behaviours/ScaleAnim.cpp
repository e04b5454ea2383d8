/*
 * Start sets the starting scale and hands all further motion to a looping tween sequence.
 */
#include "ui/behaviours/ScaleAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace zumzum {

void ScaleAnim::Start() {
    engine::Transform* t = transform();
    t->SetLocalScale({startScale, startScale, startScale});
    // The second tween ends at startScale, where the first one began, so the loop restarts without
    // a jump.
    engine::Sequence::Create(gameObject())
        .Append(engine::Tween::Scale(t, endScale, animTime))
        .Append(engine::Tween::Scale(t, startScale, animTime))
        .SetLoops(-1)
        .SetUpdate(true);
}

}  // namespace zumzum
