#pragma once
// An action that runs every time the turn's hits add up to a trigger count. No kind exists yet.

namespace zumzum {

class ComboEventBase {
  public:
    explicit ComboEventBase(int triggerComboCount) : _triggerComboCount(triggerComboCount) {}
    virtual ~ComboEventBase() = default;
    ComboEventBase(const ComboEventBase&) = delete;
    ComboEventBase& operator=(const ComboEventBase&) = delete;

    int ComboCounter() const { return _comboCounter; }
    /// Counts the hits; on reaching the trigger count keeps the remainder and runs the action once. A
    /// trigger count below 1 never runs it.
    void AddCombo(int count);

  protected:
    virtual void TriggerComboEvent() = 0;

  private:
    int _triggerComboCount;
    int _comboCounter = 0;
};

}  // namespace zumzum
