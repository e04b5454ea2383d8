#pragma once
// The home screen's top bar: builds the level, energy, stone (hidden), gold and diamond cells into its
// slots. The live bar is ItemTopBar::i.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class ItemTopBar : public UiPanel<ItemTopBar> {
  public:
    static constexpr std::string_view kClassName = "ItemTopBar";
    static constexpr size_t kSlots = 4;

    /// The slots of the cells, in order: level, energy (and stone), gold, diamond.
    std::vector<engine::Ref<engine::GameObject>> m_parents;

    /// The last bar created; null once it is destroyed.
    static inline engine::Ref<ItemTopBar> i;

    /// A new bar in the top game-UI layer, made the live one; null when the template is missing.
    static ItemTopBar* Create();
    /// Destroys the live bar, if there is one.
    static void DestoryI();
    /// Creates the cells; the stone cell is created and hidden at once. Nothing with fewer than four slots.
    void SetInit();

  private:
    engine::Transform* Slot(size_t index) const;
};

}  // namespace zumzum
