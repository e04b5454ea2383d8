#pragma once
// A value label that writes its value as text into m_Text; Self supplies the broadcast name Updata and a
// static Text() that reads the value from the player data. A label without its text ignores broadcasts.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/items/ValueLabel.h"

namespace zumzum {

template <class Self>
class TextValueLabel : public ValueLabel<Self> {
  public:
    engine::Ref<engine::Text> m_Text;

    void Draw() {
        engine::Text* label = m_Text.Get();
        if (label != nullptr && this->PlayerDataLive()) label->SetText(Self::Text());
    }
};

}  // namespace zumzum
