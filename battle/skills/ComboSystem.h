#pragma once
// Counts the pieces hit in the current turn and reports the count after every hit; runs the combo events
// skills registered.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/skills/ComboEventBase.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class ComboSystem : public Singleton<ComboSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.ComboSystem";

    ComboSystem() = default;
    // Owns its entries; a copy made by instancing starts empty.
    ComboSystem(const ComboSystem&) = delete;

    /// The turn's weighted count of hit pieces.
    int ComboCount() const { return _comboCount; }
    /// Adds count to the turn's total and to every combo event, then posts ComboUpdate with the new total.
    void AddCombo(int count);
    /// Back to 0, at the end of the player's turn. The combo events keep their counters.
    void ResetCombo() { _comboCount = 0; }
    /// Appends the event; null is ignored.
    void RegisterComboEvent(std::unique_ptr<ComboEventBase> comboEvent);
    void ClearComboEvents() { _comboEvents.clear(); }

  private:
    int _comboCount = 0;
    std::vector<std::unique_ptr<ComboEventBase>> _comboEvents;
};

}  // namespace zumzum
