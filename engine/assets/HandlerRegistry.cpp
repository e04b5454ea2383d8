/*
 * Turns a handler entry from a template into a callback bound to a live component. Registration
 * stores a binder per name; resolving looks the binder up, picks the node to start from and lets
 * the binder search for its component. The table is shared by the whole process, so a name must be
 * registered before an entry using it is resolved.
 */
#include "engine/assets/HandlerRegistry.h"

namespace engine {

std::unordered_map<std::string, HandlerRegistry::Binder>& HandlerRegistry::Table() {
    // Built at the first call, so registering works even during static initialisation.
    static std::unordered_map<std::string, Binder> table;
    return table;
}

Callback<void()> HandlerRegistry::Resolve(const nlohmann::json& entry, GameObject* node, GameObject* root,
                                          std::string& error) {
    std::string name, target;
    if (entry.is_string()) {
        name = entry.get<std::string>();
    } else if (entry.is_object() && entry.contains("handler") && entry["handler"].is_string()) {
        name = entry["handler"].get<std::string>();
        if (entry.contains("target") && entry["target"].is_string())
            target = entry["target"].get<std::string>();
    } else {
        error = "a handler must be a name or {\"handler\", \"target\"}";
        return {};
    }
    auto it = Table().find(name);
    if (it == Table().end()) {
        error = "unknown handler '" + name + "'";
        return {};
    }
    GameObject* at = node;
    if (!target.empty()) {
        Transform* t = root ? root->transform()->Find(target) : nullptr;
        // "." means the root itself; other texts are paths looked up from the root. Without a
        // root, an entry that names a target fails.
        at = target == "." ? root : (t ? t->gameObject() : nullptr);
        if (at == nullptr) {
            error = "no target node '" + target + "' for handler '" + name + "'";
            return {};
        }
    }
    Callback<void()> bound = it->second(at);
    if (!bound) error = "handler '" + name + "' finds no component of its class on or above its target";
    return bound;
}

}  // namespace engine
