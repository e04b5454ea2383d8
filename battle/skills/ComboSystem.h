#pragma once
// Counts the pieces hit in the current turn and reports the count after every hit.
#include <string_view>

#include "foundation/core/Singleton.h"

namespace zumzum {

class ComboSystem : public Singleton<ComboSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.ComboSystem";

    /// The turn's weighted count of hit pieces.
    int ComboCount() const { return _comboCount; }
    /// Adds count, then posts ComboUpdate with the new total. No kind of combo event exists, so none runs.
    void AddCombo(int count);
    /// Back to 0, at the end of the player's turn.
    void ResetCombo() { _comboCount = 0; }

  private:
    int _comboCount = 0;
};

}  // namespace zumzum
