#pragma once
// What the player data asks of the screens: the rolling counters and flying icons of a reward, and the home
// tutorial check. Effects only: every balance is stored before a call, so a closed screen or a kill during
// an effect loses nothing. The screens implement it and hand it to Data::SetView.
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
};

}  // namespace zumzum
