/*
 * Turns a JSON template into GameObjects in two passes that share one Builder. Node walks the tree
 * depth first, creating objects and components and queueing their blocks; BindAll then runs
 * through that queue and sets the fields. By the second pass the whole tree exists, so a field can
 * be bound against a node that comes later in the template. The shape check has to come first,
 * because Node reads names and types with calls that throw on a wrong kind of value.
 */
#include "engine/assets/TemplateInstancer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateShape.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// The node keys the instancer reads itself; every other key of a component block is a field.
const char* const kComponentTypeKey = "type";

// One block waiting for its fields to be set. The block pointer leads into the caller's template,
// so the template must stay unchanged until BindAll is done.
struct PendingComponent {
    Component* component;
    const ComponentType* type;
    const nlohmann::json* block;
    GameObject* node;
    std::string path;
};

struct Builder {
    std::vector<std::string>& errors;
    std::vector<PendingComponent> pending;

    void Error(const std::string& path, const std::string& what) { errors.push_back(path + ": " + what); }

    // Queues the node's transform first, then its components in list order, then its children, so
    // binding runs parent before child. Paths grow with the recursion: "Label" under "Menu/Button"
    // becomes "Menu/Button/Label".
    GameObject* Node(const nlohmann::json& tpl, Transform* parent, const std::string& parentPath) {
        std::string name = tpl.value("name", std::string("GameObject"));
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const ComponentRegistry& registry = ComponentRegistry::Get();
        const nlohmann::json* transformBlock = tpl.contains("transform") ? &tpl["transform"] : nullptr;
        std::string transformType = "Transform";
        if (transformBlock && transformBlock->is_object())
            transformType = transformBlock->value(kComponentTypeKey, std::string("Transform"));
        const ComponentType* type = registry.Find(transformType);
        // A known type that is not a transform is refused too, since createWithTransform is called
        // on the result. The fallback lets the node and its children still be built; it needs
        // "Transform" to be registered.
        if (type == nullptr || !type->isTransform) {
            Error(path, "unknown transform type '" + transformType + "'");
            type = registry.Find("Transform");
        }
        GameObject* go = type->createWithTransform(name, parent);
        if (transformBlock && transformBlock->is_object())
            pending.push_back({go->transform(), type, transformBlock, go, path});
        if (tpl.contains("active") && tpl["active"].is_boolean() && !tpl["active"].get<bool>())
            go->SetActive(false);
        if (tpl.contains("tag") && tpl["tag"].is_string()) go->SetTag(tpl["tag"].get<std::string>());
        if (tpl.contains("layer") && tpl["layer"].is_number_integer()) {
            int layer = 0;
            // A whole number that ReadNumber refuses is reported, and the node keeps the layer it
            // was created with.
            if (detail::ReadNumber(tpl["layer"], layer))
                go->SetLayer(layer);
            else
                Error(path, "layer " + tpl["layer"].dump() + " out of range");
        }

        if (tpl.contains("components")) {
            for (const auto& block : tpl["components"]) {
                // value() throws on anything but an object, so a block such as 5 is looked up
                // under an empty type name instead.
                std::string typeName = block.is_object() ? block.value(kComponentTypeKey, std::string()) : "";
                const ComponentType* componentType = registry.Find(typeName);
                // The node already got its one transform on creation, so a transform type in this
                // list is an error.
                if (componentType == nullptr || componentType->isTransform) {
                    Error(path, "unknown component type '" + typeName + "'");
                    continue;
                }
                pending.push_back({componentType->add(*go), componentType, &block, go, path});
            }
        }
        if (tpl.contains("children"))
            for (const auto& child : tpl["children"])
                if (child.is_object()) Node(child, go->transform(), path);
        return go;
    }

    void BindAll(GameObject* root) {
        for (const auto& p : pending) {
            BindScope scope{root, p.node};
            for (const auto& [key, value] : p.block->items()) {
                if (key == kComponentTypeKey) continue;
                auto field = p.type->fields.find(key);
                if (field == p.type->fields.end()) {
                    Error(p.path, p.type->name + " has no field '" + key + "'");
                    continue;
                }
                std::string problem = field->second(*p.component, value, scope);
                if (!problem.empty()) Error(p.path, p.type->name + "." + key + ": " + problem);
            }
            // Defaults run after the block's own fields and only for keys the block leaves out, so
            // they cannot overwrite a value from the template. A key whose value was refused above
            // still counts as present.
            for (const auto& [key, bindDefault] : p.type->defaults)
                if (!p.block->contains(key)) bindDefault(*p.component, scope);
        }
    }
};
}  // namespace

GameObject* TemplateInstancer::Instantiate(const nlohmann::json& tpl, Transform* parent,
                                           std::vector<std::string>& errors) {
    if (std::string problem = TemplateShape::Problem(tpl); !problem.empty()) {
        errors.push_back(std::move(problem));
        return nullptr;
    }
    World& world = World::Current();
    Builder builder{errors, {}};
    // Creation and binding both stay between Begin and End, and the root is activated only
    // afterwards, so components start with their fields set. A root that is not active in the
    // hierarchy is not activated here.
    world.BeginInstancing();
    GameObject* root = builder.Node(tpl, parent, "");
    builder.BindAll(root);
    world.EndInstancing();
    if (root->activeInHierarchy()) world.Activate(root);
    return root;
}

}  // namespace engine
