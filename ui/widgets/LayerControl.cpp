/*
 * Publishes the instance's roots through the statics, then restacks them by list order.
 */
#include "ui/widgets/LayerControl.h"

namespace zumzum {

void LayerControl::Awake() {
    Zero = m_Zero;
    LayerWindowUI = m_LayerWindowUI;
    LayerGameUI = m_LayerGameUI;
    LayerGameUITop = m_LayerGameUITop;
    LayerWindowUIBottom = m_LayerWindowUIBottom;
    LayerWindowLeftBottom = m_LayerWindowLeftBottom;
    Tips = m_Tips;
    Loading = m_Loading;
    Overlay = m_Overlay;
    // Each root moved to last lands above the siblings moved before it, so Tips ends on top; a
    // null root is skipped.
    for (engine::Ref<engine::Transform>* root :
         {&Zero, &LayerGameUI, &LayerWindowUIBottom, &LayerGameUITop, &LayerWindowLeftBottom, &Overlay,
          &LayerWindowUI, &Loading, &Tips})
        if (engine::Transform* alive = root->Get()) alive->SetAsLastSibling();
}

}  // namespace zumzum
