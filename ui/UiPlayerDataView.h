#pragma once
// The screens' side of the player data: rolling counters and flying icons of a reward, the home tutorial
// check. Effects only; every balance is stored before a call. The game hands one to Data::SetView.
#include "data/player/PlayerDataView.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zumzum {

class UiPlayerDataView final : public PlayerDataView {
  public:
    void RollGold(int from, int to) override;
    void RollDiamond(int from, int to) override;
    void FlyGold(int count) override;
    void FlyDiamond(int count) override;
    void FlyPower(int count) override;
    void FlyStone(int count) override;
    /// The home tutorial pointer comes with the home screens; until then there is nothing to show.
    void CheckGuide() override;
    /// The game-UI layer's root object; null while there is none.
    engine::GameObject* GameLayer() override;
};

}  // namespace zumzum
