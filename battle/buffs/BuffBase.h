#pragma once
// One buff on a piece: the row it came from, the turns it has left and the special status it marks, counted
// in the bag it sits in.
#include "battle/monsters/MonsterTypes.h"

namespace zumzum {

class BuffBag;

class BuffBase {
  public:
    BuffBase(int id, int holdRound, BuffSpecialStatus status)
        : _id(id), _holdRound(holdRound), _status(status) {}
    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    /// The buff row's id.
    int _id;
    /// Turns left; a buff that starts at 0 or below never reaches 0 and never ends on its own.
    int _holdRound;
    /// The bag that owns the buff; null until OnBuffAdd.
    BuffBag* _bag = nullptr;
    BuffSpecialStatus _status;

    /// Joins the bag: its status count goes up by 1 (the entry is made at 1).
    virtual void OnBuffAdd(BuffBag& bag);
    /// Its status count goes down by 1 when the status has an entry.
    virtual void OnBuffElim();
    /// One player turn passes: turns left − 1; the turn that was the last eliminates the buff.
    virtual void UpdateHoldRound();
};

}  // namespace zumzum
