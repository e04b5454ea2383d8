#pragma once
// The nine UI layer roots. The scene sets the instance fields; on waking, the component copies them into the
// statics that every other part of the game reads and puts the roots in their one drawing order, bottom to
// top: Zero, LayerGameUI (home pages), LayerWindowUIBottom, LayerGameUITop (the bars), LayerWindowLeftBottom,
// Overlay (the battle's display and its panels), LayerWindowUI (pop-ups that dim what is under them, the
// revive offer among them, and fly icons), Loading (the loading bars), Tips (toasts, above everything).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class LayerControl : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> m_Zero;
    engine::Ref<engine::Transform> m_LayerWindowUI;
    engine::Ref<engine::Transform> m_LayerGameUI;
    engine::Ref<engine::Transform> m_LayerGameUITop;
    engine::Ref<engine::Transform> m_LayerWindowUIBottom;
    engine::Ref<engine::Transform> m_LayerWindowLeftBottom;
    engine::Ref<engine::Transform> m_Tips;
    engine::Ref<engine::Transform> m_Loading;
    engine::Ref<engine::Transform> m_Overlay;

    /// The roots of the last woken LayerControl; null until one wakes or once their objects are freed.
    static inline engine::Ref<engine::Transform> Zero;
    static inline engine::Ref<engine::Transform> LayerWindowUI;
    static inline engine::Ref<engine::Transform> LayerGameUI;
    static inline engine::Ref<engine::Transform> LayerGameUITop;
    static inline engine::Ref<engine::Transform> LayerWindowUIBottom;
    static inline engine::Ref<engine::Transform> LayerWindowLeftBottom;
    static inline engine::Ref<engine::Transform> Tips;
    static inline engine::Ref<engine::Transform> Loading;
    static inline engine::Ref<engine::Transform> Overlay;

  protected:
    /// Publishes the roots and orders them for drawing (later siblings draw over earlier ones).
    void Awake() override;
};

}  // namespace zumzum
