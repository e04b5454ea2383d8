#include "ui/panels/HudPanelComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelLoadingLevel.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;
using engine::HandlerRegistry;

// A button handler of the panel, named class name + "." + method name.
template <auto Method, class Panel>
void Handler(const char* method) {
    HandlerRegistry::Register<Method, Panel>(std::string(Panel::kClassName) + "." + method);
}

// The panel's type, with its close button.
template <class Panel>
engine::ComponentTypeBuilder<Panel> Register(ComponentRegistry& registry) {
    Handler<&Panel::Btn_Close, Panel>("Btn_Close");
    return registry.Register<Panel>(std::string(Panel::kClassName));
}

}  // namespace

void RegisterHudPanels() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    Register<PanelLoading>(registry).Field("I_Progress", &PanelLoading::I_Progress);
    Handler<&PanelLoading::Btn_OnClick, PanelLoading>("Btn_OnClick");
    Register<PanelLoadingLevel>(registry).Field("I_Progress", &PanelLoadingLevel::I_Progress);
}

}  // namespace zumzum
