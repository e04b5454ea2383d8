#pragma once
// How a panel or item named Panel::kClassName is made known to templates: its component type under the class
// name, and its button handlers named class name + "." + method name.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"

namespace zumzum {

template <auto Method, class Panel>
void RegisterPanelHandler(const char* method) {
    engine::HandlerRegistry::Register<Method, Panel>(std::string(Panel::kClassName) + "." + method);
}

/// The panel's type, with its close button.
template <class Panel>
engine::ComponentTypeBuilder<Panel> RegisterPanelType(engine::ComponentRegistry& registry) {
    RegisterPanelHandler<&Panel::Btn_Close, Panel>("Btn_Close");
    return registry.Register<Panel>(std::string(Panel::kClassName));
}

}  // namespace zumzum
