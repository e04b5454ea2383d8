#pragma once
// Shows and hides parts of a template on a string event: from creation to destruction it hears the event
// named after m_Event (none for HideEnent_default); a post with true shows m_List and hides
// m_ListInversion, false the reverse. Objects that are gone are skipped.
#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/MyVivent.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/events/HideEvent.h"

namespace zumzum {

class HideScenodeManager : public MyVivent {
  public:
    HideEvent m_Event = HideEvent::HideEnent_default;
    std::vector<engine::Ref<engine::GameObject>> m_List;
    std::vector<engine::Ref<engine::GameObject>> m_ListInversion;
    bool isregisterEvent = false;

    /// Posts the event of m_event with the flag.
    static void DispathEvent(HideEvent m_event, bool isHide);

  protected:
    void RegistEvent() override;
    void RemoveEvent() override;

  private:
    DispathMethod::MethodDelgate Listener();
    void OnEvent(const std::any& payload);
};

}  // namespace zumzum
