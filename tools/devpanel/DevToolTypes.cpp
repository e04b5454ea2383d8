#include "tools/devpanel/DevToolTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "tools/devpanel/ChrAniTest.h"
#include "tools/devpanel/OGUIConsole.h"

namespace zumzum {

void RegisterDevToolTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<OGUIConsole>("OGUIConsole").Field("m_UIlabel", &OGUIConsole::m_UIlabel);
    registry.Register<ChrAniTest>("ChrAniTest").Field("_animator", &ChrAniTest::_animator);
    registry.Register<optimizeTest>("optimizeTest");
}

}  // namespace zumzum
