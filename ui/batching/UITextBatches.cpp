/*
 * Sends each newly enabled text either into its group's existing container or into a new one that
 * it founds.
 */
#include "ui/batching/UITextBatches.h"

#include <string>

#include "engine/core/GameObject.h"
#include "ui/batching/BatchPlaceholder.h"

namespace zumzum {

void UITextBatches::OnEnable() {
    // Recorded once, before any move; later the parent may be the container. MoveToSecondText
    // relies on this original place.
    if (m_parent == nullptr) {
        m_parent = transform()->parent();
        m_siblingIndex = transform()->GetSiblingIndex();
    }
    // A live placeholder means the text is already gathered. Once handed back, its placeholder is
    // destroyed and it can join again.
    if (m_BackUp != nullptr) return;
    auto container = m_first.find(GroupId);
    // An entry whose container was destroyed counts as missing, and FoundGroup overwrites it.
    if (container != m_first.end() && container->second != nullptr)
        JoinGroup(*container->second);
    else
        FoundGroup();
}

void UITextBatches::JoinGroup(engine::Transform& container) {
    engine::GameObject* placeholder = BatchPlaceholder(*transform(), "backUp(" + gameObject()->name() + ")");
    auto* backUp = placeholder->AddComponent<UITextBatchesBackUp>();
    backUp->SetInit(transform());
    m_BackUp = backUp;
    placeholder->SetActive(true);
    transform()->SetParent(&container, true);
}

void UITextBatches::FoundGroup() {
    engine::GameObject* made = BatchPlaceholder(*transform(), "UITextBatches" + std::to_string(GroupId));
    auto* first = made->AddComponent<UITextBatchesFirstBackUp>();
    first->SetInit(made->transform(), transform());
    made->SetActive(true);
    transform()->SetParent(made->transform(), true);
    m_first[GroupId] = made->transform();
}

}  // namespace zumzum
