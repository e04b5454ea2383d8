#include "battle/buffs/BuffSystem.h"

#include "battle/monsters/BaseMonster.h"
#include "foundation/events/GEM.h"

namespace zumzum {

void BuffSystem::AddBuff(int buffID, BaseMonster* monster) {
    if (monster == nullptr || monster->HP() < 1) return;
    std::unique_ptr<BuffBag>& bag = monsterBuffDict[monster->GetInstanceID()];
    if (bag == nullptr) bag = std::make_unique<BuffBag>(*monster);
    bag->AddBuff(buffID);
}

void BuffSystem::OnPlayerRoundStart() {
    // By index over the bags made before the pass: a death inside a tick runs handlers that may change the
    // board, and a bag made meanwhile first ticks at the next turn start.
    const size_t bagCount = monsterBuffDict.size();
    for (size_t index = 0; index < bagCount; ++index)
        (monsterBuffDict.begin() + static_cast<std::ptrdiff_t>(index))->second->OnPlayerRoundStart();
}

BuffBag* BuffSystem::FindBag(const BaseMonster& monster) {
    std::unique_ptr<BuffBag>* bag = monsterBuffDict.Find(monster.GetInstanceID());
    return bag == nullptr ? nullptr : bag->get();
}

void BuffSystem::Clear() {
    for (auto& [id, bag] : monsterBuffDict)
        bag->Dispose();
    monsterBuffDict.Clear();
}

void BuffSystem::OnEnable() {
    // A piece leaves by dying or from the bottom row; either way its bag goes with it.
    GEM::instance()->AddEvent(GameEventEnum::ChessWipeOut, WipeOutHandler());
    GEM::instance()->AddEvent(GameEventEnum::MonsterButtomElim, WipeOutHandler());
}

void BuffSystem::OnDisable() {
    GEM::instance()->RemoveEvent(GameEventEnum::ChessWipeOut, WipeOutHandler());
    GEM::instance()->RemoveEvent(GameEventEnum::MonsterButtomElim, WipeOutHandler());
}

engine::Callback<void(engine::GameObject*)> BuffSystem::WipeOutHandler() {
    return engine::Callback<void(engine::GameObject*)>::bind<&BuffSystem::OnChessWipeOut>(this);
}

void BuffSystem::OnChessWipeOut(engine::GameObject* removed) {
    if (removed == nullptr) return;
    if (BaseMonster* monster = removed->GetComponent<BaseMonster>())
        if (BuffBag* bag = FindBag(*monster)) bag->ClearBuff();
}

}  // namespace zumzum
