/*
 * Keeps gathered texts aligned with their old places and rearranges them after a disable, always
 * through a delayed call.
 */
#include "ui/batching/UITextBatchesBackUp.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/Commonfun.h"
#include "ui/batching/UITextBatches.h"

namespace zumzum {

void UITextBatchesBackUp::SetInit(engine::Transform* text) {
    original = text;
    p = transform()->parent();
}

void UITextBatchesBackUp::Update() {
    engine::Transform* text = original.Get();
    if (text == nullptr) return;
    // Position and rotation follow the placeholder, but local scale is forced to 1.
    text->SetPosition(transform()->position());
    text->SetEulerAngles(transform()->eulerAngles());
    text->SetLocalScale({1, 1, 1});
}

void UITextBatchesBackUp::OnDisable() {
    DelayFunction::Static_RunFunctionForFixed(
        DelayFunction::VoidDelegate::bind<&UITextBatchesBackUp::GiveBack>(this), gameObject(), 1);
}

void UITextBatchesBackUp::OnDestroy() {
    // Does nothing after GiveBack, which has cleared the handle.
    if (engine::Transform* text = original.Get()) Destroy(text->gameObject());
}

void UITextBatchesBackUp::GiveBack() {
    if (engine::Transform* text = original.Get()) {
        // The text takes over the placeholder's parent, pose and sibling index while the
        // placeholder still exists to supply them.
        text->SetParent(transform()->parent(), true);
        text->SetPosition(transform()->position());
        text->SetEulerAngles(transform()->eulerAngles());
        text->SetSiblingIndex(transform()->GetSiblingIndex());
    }
    // Must come before Destroy; otherwise OnDestroy would destroy the text just handed back.
    original = nullptr;
    Destroy(gameObject());
}

void UITextBatchesFirstBackUp::SetInit(engine::Transform* all, engine::Transform* text) {
    All = all;
    original = text;
}

void UITextBatchesFirstBackUp::Update() {
    engine::Transform* text = original.Get();
    if (text == nullptr) return;
    text->SetPosition(transform()->position());
    text->SetEulerAngles(transform()->eulerAngles());
}

void UITextBatchesFirstBackUp::OnDisable() {
    DelayFunction::Static_RunFunctionForFixed(
        DelayFunction::VoidDelegate::bind<&UITextBatchesFirstBackUp::MoveToSecondText>(this), gameObject(),
        1);
}

void UITextBatchesFirstBackUp::MoveToSecondText() {
    gameObject()->SetActive(true);
    const std::vector<UITextBatches*> texts = Commonfun::GetComponentsInChildren<UITextBatches>(transform());
    // Moving on needs a second text to supply the new place.
    if (texts.size() < 2) return;
    // With texts A, B and C, A goes to the container's current parent and index, then the
    // container moves to B's recorded place with B and C inside. A must go first, while the
    // container still marks the old place.
    texts[0]->transform()->SetParent(transform()->parent(), true);
    texts[0]->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
    transform()->SetParent(texts[1]->m_parent.Get(), true);
    transform()->SetSiblingIndex(texts[1]->m_siblingIndex);
}

}  // namespace zumzum
