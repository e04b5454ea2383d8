/*
 * Walks a template depth first, without building anything, and returns the first fault it meets as
 * text. Each node is checked in a fixed order: depth, name, transform type, components, then
 * children, so one fault ends the walk.
 */
#include "engine/assets/TemplateShape.h"

namespace engine {
namespace {
// The optional key's value when present and not of the wanted kind.
bool IsPresentAndNot(const nlohmann::json& node, const char* key,
                     bool (nlohmann::json::*is)() const noexcept) {
    // A key that is present with a null value counts as the wrong kind: "name": null is refused,
    // while a missing name is fine.
    auto found = node.find(key);
    return found != node.end() && !((*found).*is)();
}

std::string NodeProblem(const nlohmann::json& node, const std::string& parentPath, int depth) {
    // The root is depth 1, so a node at depth 64 passes and one at 65 is refused before its
    // children are visited. This bounds the recursion here as well.
    if (depth > TemplateShape::kMaxDepth)
        return parentPath + ": children nested deeper than " + std::to_string(TemplateShape::kMaxDepth) +
               " levels";
    if (IsPresentAndNot(node, "name", &nlohmann::json::is_string))
        return parentPath.empty() ? "the template's name is not text"
                                  : parentPath + ": a child's name is not text";
    std::string name = node.value("name", std::string("GameObject"));
    // The path is put together as the instancer does it, so both name a node alike.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    auto transform = node.find("transform");
    if (transform != node.end() && transform->is_object() &&
        IsPresentAndNot(*transform, "type", &nlohmann::json::is_string))
        return path + ": the transform type is not text";
    if (IsPresentAndNot(node, "components", &nlohmann::json::is_array))
        return path + ": \"components\" is not a list";
    if (auto components = node.find("components"); components != node.end())
        for (const auto& block : *components)
            if (block.is_object() && IsPresentAndNot(block, "type", &nlohmann::json::is_string))
                return path + ": a component type is not text";
    if (IsPresentAndNot(node, "children", &nlohmann::json::is_array))
        return path + ": \"children\" is not a list";
    // Children that are not objects are passed over, as the instancer does; only the list itself
    // must be an array.
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children)
            if (child.is_object())
                if (std::string problem = NodeProblem(child, path, depth + 1); !problem.empty())
                    return problem;
    return {};
}
}  // namespace

std::string TemplateShape::Problem(const nlohmann::json& tpl) {
    if (!tpl.is_object()) return "a template must be a JSON object";
    return NodeProblem(tpl, "", 1);
}

}  // namespace engine
