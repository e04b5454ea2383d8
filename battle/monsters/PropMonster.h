#pragma once
// A prop cell: any ball that enters it collects its reward and removes it.
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

class PropMonster : public BaseMonster {
  public:
    /// Grants the reward (an extra ball or a skill ball) and posts ChessWipeOut; hit points, drops, death
    /// event and statuses stay as they are.
    void MonsterDeath() override;
    /// A ball entering collects the prop.
    void OnTriggerEnter2D(engine::GameObject& other) override;
};

}  // namespace zumzum
