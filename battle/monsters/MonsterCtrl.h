#pragma once
// The board-wide operations of the monster phase. Only the spawn's call exists so far; the rounds and the
// move pipeline are not built yet.

namespace engine {
class Transform;
}

namespace zumzum {

class BaseMonster;

class MonsterCtrl {
  public:
    MonsterCtrl() = delete;
    /// The entry effect of a new piece under parent. Not built yet: shows nothing.
    static void ShowMonsterInEffect(BaseMonster* monster, engine::Transform* parent);
};

}  // namespace zumzum
