/*
 * Walks a transform hierarchy by child index and collects plain pointers into a vector. The
 * recursive walk feeds GetChildFormList, and Find scans that finished list, so the order of
 * collection decides which of several equally named descendants wins.
 */
#include "foundation/utils/ChildSearchOps.h"

namespace zumzum::child_search_ops {
namespace {
void CollectDescendants(const engine::Transform& node, std::vector<engine::Transform*>& found) {
    for (int i = 0; i < node.childCount(); ++i) {
        engine::Transform* child = node.GetChild(i);
        // Pushing before recursing puts a node ahead of its subtree: A with child A1, followed by
        // sibling B, yields A, A1, B.
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}
}  // namespace

std::vector<engine::Transform*> GetChildFormList(const engine::Ref<engine::Transform>& object) {
    std::vector<engine::Transform*> found;
    if (const engine::Transform* node = object.Get()) CollectDescendants(*node, found);
    return found;
}

std::vector<engine::Transform*> GetChildFormList1(const engine::Ref<engine::Transform>& object) {
    std::vector<engine::Transform*> children;
    if (const engine::Transform* node = object.Get())
        for (int i = 0; i < node->childCount(); ++i)
            children.push_back(node->GetChild(i));
    return children;
}

engine::Transform* Find(const engine::Ref<engine::Transform>& object, std::string_view name) {
    // The whole subtree is collected before the first name is compared, so an early match costs as
    // much walking as a miss.
    for (engine::Transform* descendant : GetChildFormList(object))
        if (descendant->gameObject()->name() == name) return descendant;
    return nullptr;
}

}  // namespace zumzum::child_search_ops
