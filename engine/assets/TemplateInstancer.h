#pragma once
// Builds a GameObject tree from an object template (JSON): node name, active flag, tag, layer, a transform
// block, components by registered type name with their fields, and children. The whole tree is built and
// bound before any Awake runs; each call returns a new copy.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class TemplateInstancer {
  public:
    /// Instances the template under parent (null: a root of the active scene). Problems (unknown component,
    /// field or handler, unresolved reference, wrong value type) are appended to errors, each naming the node
    /// path, and the rest of the template is still built. Returns null, building nothing, when the template
    /// has a structural fault (TemplateShape::Problem, appended to errors).
    static GameObject* Instantiate(const nlohmann::json& tpl, Transform* parent,
                                   std::vector<std::string>& errors);
};

}  // namespace engine
