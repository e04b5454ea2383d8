#pragma once
// An effect that fires every N player turns, from the skill that registered it until the battle ends.

namespace zumzum {

class TurnEventBase {
  public:
    explicit TurnEventBase(int triggerTrunCount) : _triggerTrunCount(triggerTrunCount) {}
    virtual ~TurnEventBase() = default;
    TurnEventBase(const TurnEventBase&) = delete;
    TurnEventBase& operator=(const TurnEventBase&) = delete;

    /// Turns counted towards the next firing.
    int CurTrunRound() const { return _curTurnRound; }
    void SetCurTrunRound(int round) { _curTurnRound = round; }
    /// The period in turns.
    int TriggerTrunCount() const { return _triggerTrunCount; }
    /// One more turn; fires when the period is reached and counts the rest of the period on.
    void AddRound();
    virtual void TriggerTrunEvent() {}

  private:
    int _curTurnRound = 0;
    int _triggerTrunCount;
};

}  // namespace zumzum
