#pragma once
// A pulsing cell that any ball entering it removes.
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

class AddBallChessObj : public BaseMonster {
  public:
    engine::Ref<engine::Image> animLight;
    /// Seconds of each half of the pulse.
    float animTime = 1;

    /// A ball entering switches the cell off and posts ChessWipeOut.
    void OnTriggerEnter2D(engine::GameObject& other) override;

  protected:
    /// The pulse starts from a clear white light. Not yet: its endless fade loop comes with the tweens.
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace zumzum
