#pragma once
// Template registration of the battle's input components.

namespace engine {
class ComponentRegistry;
}

namespace zumzum {

void RegisterInputTypes(engine::ComponentRegistry& registry);

}  // namespace zumzum
