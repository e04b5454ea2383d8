#pragma once
// The placeholders of text batching. A gathered text's placeholder drives the text's place every frame and,
// when its branch is hidden, hands the text back one physics step later; a group's container follows the
// place of its first text and, when that text's branch is hidden, moves to the second text's place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class UITextBatchesBackUp : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> original;
    /// The placeholder's parent.
    engine::Ref<engine::Transform> p;

    void SetInit(engine::Transform* text);

  protected:
    void Update() override;
    void OnDisable() override;
    /// A placeholder that goes with its branch takes its text along: it is not to stay drawn elsewhere.
    void OnDestroy() override;

  private:
    void GiveBack();
};

class UITextBatchesFirstBackUp : public engine::Behaviour {
  public:
    /// The container itself.
    engine::Ref<engine::Transform> All;
    /// The group's first text.
    engine::Ref<engine::Transform> original;
    engine::Ref<engine::Transform> p;

    void SetInit(engine::Transform* all, engine::Transform* text);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void MoveToSecondText();
};

}  // namespace zumzum
