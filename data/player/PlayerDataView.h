#pragma once
// What the player data asks of the screens: the rolling counters and flying icons of a reward, the home
// tutorial check, and the layer that owns the screens' delayed refreshes. Effects only: every balance is
// stored before a call, so a closed screen or a kill during an effect loses nothing. The screens implement
// it and hand it to Data::SetView; the player data reaches the screens through nothing else.
namespace engine {
class GameObject;
}  // namespace engine

namespace zumzum {

class PlayerDataView {
  public:
    virtual ~PlayerDataView() = default;

    /// The gold counter rolls its shown value from `from` to `to`; the balance already is `to`.
    virtual void RollGold(int from, int to) = 0;
    /// The diamond counter rolls its shown value from `from` to `to`; the balance already is `to`.
    virtual void RollDiamond(int from, int to) = 0;
    /// Gold icons fly to the top bar for a reward of `count` (twelve above 12, else one).
    virtual void FlyGold(int count) = 0;
    virtual void FlyDiamond(int count) = 0;
    virtual void FlyPower(int count) = 0;
    virtual void FlyStone(int count) = 0;
    /// Shows the pending home tutorial step once its target object exists.
    virtual void CheckGuide() = 0;
    /// The game-UI layer's root object, owner of the talent page's delayed refresh, which is skipped when
    /// the layer is gone by then; null when there is none.
    virtual engine::GameObject* GameLayer() = 0;
};

}  // namespace zumzum
