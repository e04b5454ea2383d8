/*
 * Lists the developer components under the names that templates use, ties the fields that data may
 * set to their members, and connects the opener's three buttons to their handlers by name.
 */
#include "tools/devpanel/DevToolTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "tools/devpanel/ChrAniTest.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/DeveloperModel.h"
#include "tools/devpanel/OGUIConsole.h"
#include "ui/widgets/PanelTypeRegistration.h"

namespace zumzum {

void RegisterDevToolTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<OGUIConsole>("OGUIConsole")
        .Field("m_UIlabel", &OGUIConsole::m_UIlabel)
        .Field("m_MirrorLog", &OGUIConsole::m_MirrorLog);
    registry.Register<ChrAniTest>("ChrAniTest").Field("_animator", &ChrAniTest::_animator);
    registry.Register<optimizeTest>("optimizeTest");
    registry.Register<DevAssistantGUI>("DevAssistantGUI").Field("isShow", &DevAssistantGUI::isShow);
    registry.Register<DeveloperModel>("DeveloperModel");
    // The quoted name is the link to the data: the compiler checks the member but not the text, so
    // the text must stay when a method is renamed. The handlers must stay public, since their
    // addresses are taken here.
    RegisterPanelHandler<&DeveloperModel::OnLeft, DeveloperModel>("OnLeft");
    RegisterPanelHandler<&DeveloperModel::OnRight, DeveloperModel>("OnRight");
    RegisterPanelHandler<&DeveloperModel::OnClose, DeveloperModel>("OnClose");
    registry.Register<DevAssistant>("DevAssistant");
}

}  // namespace zumzum
