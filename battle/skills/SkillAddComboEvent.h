#pragma once
// Registers a combo event by id. No kind of combo event exists, so the skill changes nothing.
#include "battle/skills/SkillBase.h"

namespace zumzum {

class SkillAddComboEvent : public SkillBase {
  public:
    SkillAddComboEvent(int id, int eventID) : SkillBase(id), _eventID(eventID) {}
    void DoEffect() override;

  private:
    int _eventID;
};

}  // namespace zumzum
