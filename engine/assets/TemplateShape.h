#pragma once
// The structure an object template needs before any of it is built: what would otherwise throw half-way
// through an instancing, or recurse without bound, is refused as a whole.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class TemplateShape {
  public:
    /// Levels of children a template may nest; the instancer recurses once per level.
    static constexpr int kMaxDepth = 64;

    /// Empty when the template may be instanced; otherwise its first structural fault, naming the node path:
    /// not an object, a name or a component or transform type that is not text, "components" or
    /// "children" that is not a list, or children nested deeper than kMaxDepth.
    static std::string Problem(const nlohmann::json& tpl);
};

}  // namespace engine
