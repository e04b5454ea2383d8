#pragma once
// A text that waits, rises out of sight and removes itself, on its own clock (unscaled time).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zumzum {

class TextUp : public engine::Behaviour {
  public:
    TextUp() = default;
    TextUp(const TextUp& other) = default;

    /// Seconds of the rise.
    float 移动时间 = 1;
    /// Seconds spent moving to the layer's centre before rising.
    float 等待时间 = 1;
    engine::Ref<engine::Text> fontText;

    /// A rising text from the template "TextUp" on the window layer; null when the template is missing.
    static TextUp* Create();
    /// Shows str and starts the rise; the object is switched off at the top and destroyed 0.1 s later.
    void setText(const std::string& str);

  protected:
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(fontText); }
};

}  // namespace zumzum
