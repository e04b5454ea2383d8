#pragma once
// The buffs on one piece: stacking per buff row, the live count per special status, the status effect
// objects shown on the piece, and the tick at each player turn start.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/buffs/BuffBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace zumzum {

class BaseMonster;
class BuffDataInfo;

class BuffBag {
  public:
    using BuffLists = engine::OrderedMap<int, std::vector<std::unique_ptr<BuffBase>>>;

    explicit BuffBag(BaseMonster& monster);
    BuffBag(const BuffBag&) = delete;
    BuffBag& operator=(const BuffBag&) = delete;

    /// Buff row id -> its buffs in the order added; ids in the order first added.
    BuffLists _buffs;
    /// Status -> live buffs marking it; an entry stays at 0 once its last buff ends.
    engine::OrderedMap<BuffSpecialStatus, int> _specialStatusCounter;
    /// Status -> its effect object on the piece, kept hidden for reuse once the status ends.
    std::map<BuffSpecialStatus, engine::Ref<engine::GameObject>> _buffEffectCounter;
    engine::Ref<BaseMonster> _monster;

    /// The piece; null once its object is freed.
    BaseMonster* Monster() const;

    /// Stacks buff row buffID; an unknown id adds nothing.
    void AddBuff(int buffID);
    /// Stacks a buff of this row: a new one below the row's limit, else the one with the fewest turns left
    /// is refreshed (not for a one-turn row); a limit of 0 or less logs an error and adds nothing.
    void AddBuff(const BuffDataInfo& row);
    /// A new buff of that kind ("BuffDamage" reads its factor from paramList[0], "BuffStatus"); null for
    /// any other kind or a damage buff without parameters.
    static std::unique_ptr<BuffBase> CreateBuff(std::string_view buffType, int buffId, int holdRound,
                                                BuffSpecialStatus type, const std::vector<float>& paramList);
    /// Shows each live status's effect object and reports it to the piece; hides and withdraws the ended
    /// ones.
    void UpdateMonsterBuff();
    /// The turn tick: each live status's buff-damage effect, then every buff counts down (damage buffs hit),
    /// ended ones leave. Stops at once when a hit kills the piece.
    void OnPlayerRoundStart();
    /// Whether the status has an entry, even at 0.
    bool HasBuffSpecialStatus(BuffSpecialStatus status) const;
    /// Forgets every buff and status count and hides the effect objects, which stay for reuse. Safe inside
    /// the bag's own tick.
    void ClearBuff();
    /// The battle ends: the piece loses the statuses the bag gave it and the effect objects are destroyed.
    void Dispose();

  private:
    void ShowStatusEffect(BaseMonster& monster, BuffSpecialStatus status);
    /// Every buff counts down, last added first within a row; false when a hit emptied the bag.
    bool CountDownBuffs();

    bool _ticking = false;
    // Buffs cleared while the tick walks them live until the tick ends.
    std::vector<BuffLists> _retired;
};

}  // namespace zumzum
