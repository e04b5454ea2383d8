#pragma once
// The buffs on board pieces: one bag per piece, made with its first buff, ticked at every player turn start
// and emptied when its piece leaves the board (heard on ChessWipeOut and MonsterButtomElim while the system
// is enabled).
#include <memory>
#include <string_view>

#include "battle/buffs/BuffBag.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class BaseMonster;

class BuffSystem : public Singleton<BuffSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.BuffSystem";

    BuffSystem() = default;
    /// A copy starts without bags: bags belong to the pieces of one battle.
    BuffSystem(const BuffSystem& other) : Singleton(other) {}

    /// Instance id of the piece's BaseMonster -> its bag, in the order the bags were made. A pooled piece
    /// that comes back finds its emptied bag.
    engine::OrderedMap<engine::ObjectId, std::unique_ptr<BuffBag>> monsterBuffDict;

    /// Puts buff row buffID on the piece; nothing for a null piece or one below 1 health.
    void AddBuff(int buffID, BaseMonster* monster);
    /// The player's turn starts (after the turn events): every bag ticks, in the order the bags were made; a
    /// bag made during the pass waits for the next one.
    void OnPlayerRoundStart();
    /// The piece's bag; null while it has none.
    BuffBag* FindBag(const BaseMonster& monster);
    /// Forgets every bag, taking back the statuses they gave and destroying their effect objects; at battle
    /// start and when the battle scene is left.
    void Clear();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Callback<void(engine::GameObject*)> WipeOutHandler();
    /// A piece left the board: its bag, when it has one, is emptied.
    void OnChessWipeOut(engine::GameObject* removed);
};

}  // namespace zumzum
