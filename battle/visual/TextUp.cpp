/*
 * Builds a rising text from its template and runs it through one tween sequence, from the move to
 * the centre to its own destruction. Create only places the object; nothing moves or cleans up
 * until setText is called.
 */
#include "battle/visual/TextUp.h"

#include "battle/BattleScreens.h"
#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/tween/Sequence.h"
#include "foundation/timers/DelayedDestroyModule.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

TextUp* TextUp::Create() {
    return CommonFunction::InstanceStamplet<TextUp>(
        "TextUp", engine::Ref<engine::Transform>(BattleScreens::Current().RisingTextLayer()));
}

void TextUp::setText(const std::string& str) {
    if (fontText != nullptr) fontText->SetText(str);
    engine::Ref<engine::GameObject> self(gameObject());
    // The steps run one after another: with the default times the text reaches the centre after 1
    // s and 800 units above it after 2 s, and only then is it switched off and handed over for
    // destruction.
    engine::Sequence::Create(gameObject())
        .Append(engine::Tween::LocalMove(transform(), {0, 0, 0}, 等待时间))
        .Append(engine::Tween::LocalMove(transform(), {0, 800, 0}, 移动时间))
        .AppendCallback([self] {
            self->SetActive(false);
            engine::Engine::Get().Module<DelayedDestroyModule>().DestroyLater(self.Get(), 0.1f);
        })
        .SetUpdate(true);
}

}  // namespace zumzum
