#pragma once
// The board-wide operations of the monster phase. The rounds are not built yet.
#include <functional>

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
    /// Moves the board's pieces in four timed steps, then calls callback once.
    static void MoveMonster(std::function<void()> callback);
};

}  // namespace zumzum
