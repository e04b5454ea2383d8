/*
 * Turns a level row into a loot budget and pays it out over a stage. ResolveStageDrop draws the
 * budget and the chances per kill, OnMonsterDeath adds experience and gold and rolls for the rest,
 * and OnStagePass drops what the rolls left over. Drop objects are pooled and listed in
 * roundDropList, from which PickupDrop flies them home; the last landing settles the turn through
 * FinishPickUp and then clears its records. Add-ball drops take their own path to the first
 * returning ball. Tween callbacks carry the battle number they started in, so Clear can disown
 * flights still under way.
 */
#include "battle/drops/StageDropManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "LevelConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/drops/DropTexts.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "data/tables/StageDropDataCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {
namespace {

constexpr int kBigCoinGold = 100;
constexpr int kSmallCoinGold = 10;
constexpr float kBigCoinScale = 2;
constexpr int kRollRange = 100000;
constexpr float kAddBallFallSeconds = 0.8f;
constexpr float kAddBallFlySeconds = 0.3f;
// Looked up in SoundInfo, while the award ids below are AwardInfo rows, so the value shared with
// kExpAward links nothing.
constexpr int kPickUpSound = 11;
constexpr int kGoldAward = 1;
constexpr int kDiamondAward = 2;
constexpr int kExpAward = 11;
constexpr std::string_view kPickUpPointTag = "PickUpPoint";

using Handler = engine::Callback<void(engine::Vector3)>;

// Adding and removing the listener both build the callback here, so both name the same method and
// object.
Handler FristBallBackHandler(StageDropManager* manager) {
    return Handler::bind<&StageDropManager::MoveToFristBallPos>(manager);
}

/// One entry of a list drawn by float weights cut to whole numbers; 0 for an empty list.
int DrawByWeights(const std::vector<int>& entries, const std::vector<float>& weights) {
    if (entries.empty()) return 0;
    return entries[static_cast<std::size_t>(CommonFunction::RandomListByWeightList(entries, weights))];
}

/// One count, or a whole number drawn from [first, second); a range that holds no count gives its first.
int DrawScrollCount(const std::vector<int>& budget) {
    if (budget.empty()) return 0;
    // {4} and {4, 4} give 4; {3, 6} gives 3, 4 or 5.
    if (budget.size() == 1 || budget[1] <= budget[0]) return budget[0];
    return engine::Random::Range(budget[0], budget[1]);
}

// A budget of 5 over 20 pieces gives 0.25. The result may pass 1 when the budget exceeds the
// pieces; every roll then succeeds until the residue is spent, still at most one drop of that kind
// per kill.
float ChancePerKill(int budget, int pieces) {
    return pieces > 0 ? static_cast<float>(budget) / static_cast<float>(pieces) : 0.0f;
}

/// Each distinct id once, in the order first listed, with how often it is listed.
std::vector<std::pair<int, int>> CountInOrder(const std::vector<int>& ids) {
    std::vector<std::pair<int, int>> counted;
    // {7, 3, 7} becomes (7, 2), (3, 1).
    for (int id : ids) {
        auto found =
            std::find_if(counted.begin(), counted.end(), [id](const auto& e) { return e.first == id; });
        if (found == counted.end())
            counted.emplace_back(id, 1);
        else
            ++found->second;
    }
    return counted;
}

// The count is written to a clone, which leaves the shared table row as it was. Ids without a row
// are left out of the result.
template <class Info>
std::vector<Info> CountedClones(const std::vector<int>& ids) {
    std::vector<Info> clones;
    for (auto [id, count] : CountInOrder(ids)) {
        const Info* row = Info::GetInfoById(id);
        if (row == nullptr) continue;
        Info clone = Info::Clone(*row);
        clone.StageDropCount = count;
        clones.push_back(std::move(clone));
    }
    return clones;
}

void AddAward(std::vector<AwardInfo>& list, int id, int count) {
    const AwardInfo* row = AwardInfo::GetInfoById(id);
    if (row == nullptr) return;
    AwardInfo award = AwardInfo::Clone(*row);
    award.Count = count;
    list.push_back(std::move(award));
}

}  // namespace

// Types are numbered from 1, hence the index type - 1. When an object can't be built, the rest of
// that type is skipped and the next type is still tried; CreateDropGo builds on demand whatever
// the pool lacks.
void StageDropManager::InitDropPool() {
    for (eDropType type : kAllDropTypes) {
        ObjPool& pool = allDropPools[type];
        for (int k = 0; k < poolInitCount[static_cast<int>(type) - 1]; ++k) {
            engine::GameObject* go =
                CommonFunction::InstanceStamplet(DropTemplateName(type), dropParent, false);
            if (go == nullptr) break;
            go->SetActive(false);
            pool.Put(go);
        }
    }
}

void StageDropManager::RegisterEvent() {
    GEM::instance()->AddEvent(GameEventEnum::FristBallBack, FristBallBackHandler(this));
}

void StageDropManager::RemoveEvent() {
    GEM::instance()->RemoveEvent(GameEventEnum::FristBallBack, FristBallBackHandler(this));
}

void StageDropManager::Clear() {
    totalDropGold = totalDiamondDropCount = totalExp = 0;
    scrollTotalDropList = {};
    equipTotalDropList = {};
    // Drops a battle left behind go back to their pools; the pre-built pools serve the new battle, and
    // objects of a scene already left are forgotten.
    for (auto& [type, drops] : roundDropList)
        for (const auto& drop : drops)
            Recycle(type, drop);
    // A reference reads as null once its object is destroyed with its scene, so only living
    // objects stay pooled.
    for (auto& [type, pool] : allDropPools)
        std::erase_if(pool.m_pools, [](const engine::Ref<engine::GameObject>& go) { return go == nullptr; });
    // Must come after the loop above, because it empties the list that the loop returns to the
    // pools.
    NewRoundStart();
    // Disowned flights never count themselves down, so the counter is reset by hand; otherwise the
    // new battle's pick-up could not reach 0. The waiting continuation is dropped without being
    // run.
    m_flying = 0;
    m_pickUpCallBack = nullptr;
    ++m_battle;
}

void StageDropManager::ResolveStageDrop(int totalMonsterCount) {
    ResolveStageDrop(totalMonsterCount, LevelConfigInfo::GetInfoById(Data::Instance()->HomeLevelIndex));
}

void StageDropManager::ResolveStageDrop(int totalMonsterCount, const LevelConfigInfo* row) {
    // The table check runs once per manager, and its findings are only logged; the draw goes on
    // regardless.
    if (!m_dataChecked) {
        m_dataChecked = true;
        for (const std::string& line : StageDropDataCheck::Problems())
            engine::Log::Error(line);
    }
    stageTotalMonsterCount = totalMonsterCount;
    equipDropList.clear();
    // Everything starts at 0, so a null row leaves no budget, and the chances computed at the end
    // come out as 0 too.
    maxEquipDropCount = residueEquip = maxDiamond = residueDiamond = MaxScroll = residueScroll = 0;
    StageSingleMonsterGold = MonsterExpDropValue = 0;
    if (row != nullptr) {
        // m_AwardNum holds the possible counts and m_AwardCount their weights. The keys are then
        // drawn one by one with replacement, so the same key may be listed several times.
        maxEquipDropCount = residueEquip = DrawByWeights(row->m_AwardNum, row->m_AwardCount);
        if (!row->m_AwardKey.empty())
            for (int k = 0; k < maxEquipDropCount; ++k)
                equipDropList.push_back(row->m_AwardKey[static_cast<std::size_t>(
                    CommonFunction::RandomListByWeightList(row->m_AwardKey, row->m_AwardWeight))]);
        maxDiamond = residueDiamond = DrawByWeights(row->m_diamondAwardNum, row->m_diamondAwardCount);
        MaxScroll = residueScroll = DrawScrollCount(row->m_MaxScroll);
        StageSingleMonsterGold = row->m_MaxGold;
        MonsterExpDropValue = row->m_MaxExp;
    }
    // The chances come from the full budget, not the residue, and stay fixed for the stage however
    // the rolls go.
    scrollProb = ChancePerKill(MaxScroll, stageTotalMonsterCount);
    equipProb = ChancePerKill(maxEquipDropCount, stageTotalMonsterCount);
    diamondProb = ChancePerKill(maxDiamond, stageTotalMonsterCount);
}

void StageDropManager::OnMonsterDeath(BaseMonster* m) {
    // CreateDropAtPiece reads the remembered piece, so it has to be set before anything drops.
    monster = m;
    if (m == nullptr) return;
    totalExp += whole::ScaleDown(m->DropExpFactor(), MonsterExpDropValue);
    // Gold rounds up: 15 at a factor of 0.5 is 7.5 and pays 8.
    DropGold(static_cast<int>(std::ceil(static_cast<float>(StageSingleMonsterGold) * m->DropGoldFactor())));
    if (RollBudget(residueEquip, equipProb)) CreateEquipDrop();
    if (RollBudget(residueScroll, scrollProb)) CreateScrollDrop();
    if (RollBudget(residueDiamond, diamondProb)) CreateDiamondDrop();
}

void StageDropManager::DropGold(int n) {
    // The whole amount is booked before n is split into coins. 257 gold shows two big and five
    // small coins; the last 7 have no coin but still count. Below 10 nothing is shown at all.
    curRoundDropGold += n;
    for (; n >= kBigCoinGold; n -= kBigCoinGold)
        if (engine::GameObject* coin = CreateDropAtPiece(eDropType::gold))
            coin->transform()->SetLocalScale({kBigCoinScale, kBigCoinScale, 1});
    // The scale is set back explicitly because a pooled coin may have been a big one in its last
    // use.
    for (int k = 0; k < n / kSmallCoinGold; ++k)
        if (engine::GameObject* coin = CreateDropAtPiece(eDropType::gold))
            coin->transform()->SetLocalScale({1, 1, 1});
}

// With a chance of 0.25 the threshold is 25000, and a draw up to and including it pays. A spent
// budget returns before drawing a random number.
bool StageDropManager::RollBudget(int& residue, float prob) {
    if (residue <= 0) return false;
    if (prob * static_cast<float>(kRollRange) < static_cast<float>(engine::Random::Range(0, kRollRange + 1)))
        return false;
    --residue;
    return true;
}

void StageDropManager::DropSkillBall(BaseMonster* m) {
    monster = m;
    // Counted apart from the object, so FinishPickUp reports the ball even if no drop could be
    // built.
    ++curRoundSkillBallCount;
    CreateDropAtPiece(eDropType::skill);
}

void StageDropManager::DropHpHealth(BaseMonster* m) {
    monster = m;
    // No tally is kept for health: the effect comes from the object's landing in OnDropArrive.
    CreateDropAtPiece(eDropType::health);
}

void StageDropManager::DropAddBall(BaseMonster* m, engine::Vector2 downPos) {
    engine::GameObject* drop = CreateDropGo(eDropType::addball);
    if (drop == nullptr) return;
    engine::Transform* parent = dropParent.Get();
    engine::Transform* at = drop->transform();
    if (m != nullptr && parent != nullptr) at->SetLocalPosition(m->GetMonsterPos(*parent));
    const engine::Vector3 down{downPos.x, downPos.y, 0};
    // downPos is a world position, while LocalMoveY works in the parent's space, so the height is
    // converted first.
    const float landY = parent != nullptr ? parent->InverseTransformPoint(down).y : down.y;
    const int battle = m_battle;
    engine::Tween::LocalMoveY(at, landY, kAddBallFallSeconds).OnComplete([this, battle] {
        // The ball may return while this drop is still falling. MoveToFristBallPos has then
        // already run, so the landing calls it again with the position it kept.
        if (battle == m_battle && isFristBallBack) MoveToFristBallPos({fristBallPos.x, fristBallPos.y, 0});
    });
}

void StageDropManager::MoveToFristBallPos(engine::Vector3 pos) {
    // Flag and position are stored even when no add-ball drop exists yet, for drops that land
    // later in the turn. These flights are not counted in m_flying, so the pick-up does not wait
    // for them.
    isFristBallBack = true;
    fristBallPos = {pos.x, pos.y};
    for (auto& [type, drops] : roundDropList) {
        if (type != eDropType::addball) continue;
        for (const auto& drop : drops) {
            engine::GameObject* alive = drop.Get();
            if (alive == nullptr) continue;
            const int battle = m_battle;
            engine::Tween::Move(alive->transform(), pos, kAddBallFlySeconds).OnComplete([this, drop, battle] {
                // Clear has already pooled the drops of an earlier battle; without this check the
                // object would be handed to its pool again.
                if (battle == m_battle) Recycle(eDropType::addball, drop);
            });
        }
    }
}

void StageDropManager::PickupDrop(std::function<void()> callBack) {
    const float speed = GameData::ConfigValue(&GameSceneConfig::dropFlySpeed);
    m_pickUpCallBack = std::move(callBack);
    const int battle = m_battle;
    // A copy: an arrival may start the next turn's records.
    const auto flights = roundDropList;
    for (const auto& [type, drops] : flights) {
        // Add-ball drops belong to MoveToFristBallPos.
        if (type == eDropType::addball) continue;
        const std::optional<engine::Vector3> end = PickUpEnd(type);
        for (const auto& drop : drops) {
            engine::GameObject* alive = drop.Get();
            if (alive == nullptr) continue;
            engine::Transform* at = alive->transform();
            // Without its end point a drop lands where it lies; without a speed it lands at once.
            const engine::Vector3 to = end ? engine::Vector3{end->x, end->y, 0} : at->position();
            // Flight time follows the distance in the plane, without depth: 3 across and 4 up is
            // 5, which at speed 10 takes 0.5 seconds.
            const float distance = std::hypot(to.x - at->position().x, to.y - at->position().y);
            const float seconds = speed > 0 ? distance / speed : 0.0f;
            ++m_flying;
            engine::Tween::Move(at, to, seconds).OnComplete([this, type = type, drop, battle] {
                OnDropArrive(type, drop, battle);
            });
        }
    }
    // Nothing flies (no drops, only add-ball drops, or gold below one coin): the turn settles at once and
    // keeps its records.
    if (m_flying == 0) FinishPickUp();
}

void StageDropManager::FinishPickUp() {
    // The member is emptied before the call, so a continuation that stores a new one does not have
    // it wiped afterwards.
    if (m_pickUpCallBack) std::exchange(m_pickUpCallBack, nullptr)();
    if (curRoundSkillBallCount > 0) {
        GEM::instance()->OnEvent(GameEventEnum::GetSkill, curRoundSkillBallCount);
        curRoundSkillBallCount = 0;
    }
    if (curRoundDropGold != 0) {
        AudioControl::Play(SoundInfo::GetInfoById(kPickUpSound));
        // With 120 banked and 30 from this turn, handlers receive 120 and can read the new total
        // of 150. The turn's gold is zeroed before the event, so StageGold does not count it twice
        // meanwhile.
        const int before = totalDropGold;
        totalDropGold += curRoundDropGold;
        curRoundDropGold = 0;
        GEM::instance()->OnEvent(GameEventEnum::PickUpFinished, before);
    }
}

std::optional<engine::Vector3> StageDropManager::PickUpEnd(eDropType type) {
    // Skill balls and health fly to the player, all other kinds to the object tagged as the
    // pick-up point.
    if (type == eDropType::skill || type == eDropType::health) {
        PlayerCtrl* player = PlayerCtrl::Current();
        if (player == nullptr || player->remoteAtkPoint == nullptr) return std::nullopt;
        return player->GetRemoteAtkWorldPos();
    }
    engine::GameObject* point = engine::GameObject::FindWithTag(kPickUpPointTag);
    if (point == nullptr) return std::nullopt;
    return point->transform()->position();
}

void StageDropManager::OnDropArrive(eDropType type, engine::Ref<engine::GameObject> drop, int battle) {
    // Comes first because Clear has already reset m_flying; a late landing would push the new
    // battle's count off by one.
    if (battle != m_battle) return;
    --m_flying;
    Recycle(type, drop);
    if (m_flying == 0) {
        // The order matters: FinishPickUp reads the gold and skill counts that NewRoundStart
        // zeroes.
        FinishPickUp();
        NewRoundStart();
    }
    // Raised once per health drop; for the last drop to land it follows the settling of the turn.
    if (type == eDropType::health)
        GEM::instance()->OnEvent(GameEventEnum::PlayerHealth,
                                 GameData::GetHealthVal(GameData::CurStageHealthVal));
}

void StageDropManager::Recycle(eDropType type, const engine::Ref<engine::GameObject>& drop) {
    engine::GameObject* alive = drop.Get();
    if (alive == nullptr) return;
    alive->SetActive(false);
    allDropPools[type].Put(drop);
}

void StageDropManager::NewRoundStart() {
    // Add-ball drops of the next turn wait again for that turn's first ball.
    isFristBallBack = false;
    roundDropList.clear();
    curRoundDropGold = 0;
    curRoundSkillBallCount = 0;
}

void StageDropManager::CreateEquipDrop() {
    if (equipDropList.empty()) return;
    // The key only fixes a quality; the item itself is drawn at random within it. Keys are not
    // removed from the list, so one may be used again.
    const int key = CommonFunction::RandomItemByList(equipDropList);
    const EquipInfo* item = EquipInfo::RandomInfoByQuality(StageDropDataCheck::QualityOfKey(key));
    if (item == nullptr) return;
    // Recorded before the object is made, so the item reaches the stage result even when nothing
    // can be shown.
    equipTotalDropList.push_back(item->m_Id);
    engine::GameObject* drop = CreateDropAtPiece(eDropType::equip);
    if (drop != nullptr && showEquipView) showEquipView(*drop, *item);
}

void StageDropManager::CreateScrollDrop() {
    const ScrollInfo* scroll = ScrollInfo::RandomScrollInfo();
    if (scroll == nullptr) return;
    scrollTotalDropList.push_back(scroll->m_Id);
    engine::GameObject* drop = CreateDropAtPiece(eDropType::scroll);
    if (drop != nullptr && showScrollView) showScrollView(*drop, *scroll);
}

void StageDropManager::CreateDiamondDrop() {
    // Counted whether or not an object appears, as the result reads this total.
    ++totalDiamondDropCount;
    CreateDropAtPiece(eDropType::diamond);
}

engine::GameObject* StageDropManager::CreateDropGo(eDropType type) {
    ObjPool& pool = allDropPools[type];
    engine::GameObject* go = nullptr;
    while (go == nullptr && pool.size() > 0)  // skips objects of a scene already left
        go = pool.Get();
    if (go == nullptr) go = CommonFunction::InstanceStamplet(DropTemplateName(type), dropParent, false);
    if (go == nullptr) return nullptr;
    go->SetActive(true);
    // A linear search over a few types keeps them in the order first dropped, which is the order
    // PickupDrop launches them.
    auto listed = std::find_if(roundDropList.begin(), roundDropList.end(),
                               [type](const auto& entry) { return entry.first == type; });
    if (listed == roundDropList.end()) listed = roundDropList.insert(roundDropList.end(), {type, {}});
    listed->second.push_back(go);
    return go;
}

engine::GameObject* StageDropManager::CreateDropAtPiece(eDropType type) {
    engine::GameObject* go = CreateDropGo(type);
    BaseMonster* piece = monster.Get();
    engine::Transform* parent = dropParent.Get();
    // If the piece or the parent is gone, the drop stays where it was but is still listed and
    // collected.
    if (go != nullptr && piece != nullptr && parent != nullptr)
        go->transform()->SetLocalPosition(piece->GetDropPoint(*parent));
    return go;
}

void StageDropManager::OnStagePass(BaseMonster* m) {
    monster = m;
    // The Create methods leave the residues alone, so each loop counts its own down. With a scroll
    // budget of 3 and one already rolled, two drop here.
    for (; residueDiamond > 0; --residueDiamond)
        CreateDiamondDrop();
    for (; residueEquip > 0; --residueEquip)
        CreateEquipDrop();
    for (; residueScroll > 0; --residueScroll)
        CreateScrollDrop();
    engine::Log::Error(std::string(drop_texts::kStageOverDiamond) +
                       NumberText::IntegerText(totalDiamondDropCount) +
                       std::string(drop_texts::kStageOverGold) + NumberText::IntegerText(StageGold()));
    for (int id : scrollTotalDropList)
        engine::Log::Error(std::string(drop_texts::kDroppedScroll) + NumberText::IntegerText(id));
    for (int id : equipTotalDropList)
        engine::Log::Error(std::string(drop_texts::kDroppedEquip) + NumberText::IntegerText(id));
}

StageResultArgs StageDropManager::GetStageTotalDropInfo() const {
    StageResultArgs result;
    // Gold and experience are listed even at 0, diamonds only above 0. StageGold includes coins
    // not yet picked up, so the result need not wait for the last flight.
    AddAward(result.awardList, kGoldAward, StageGold());
    AddAward(result.awardList, kExpAward, totalExp);
    if (totalDiamondDropCount > 0) AddAward(result.awardList, kDiamondAward, totalDiamondDropCount);
    result.addExp = totalExp;
    result.equipList = CountedClones<EquipInfo>(equipTotalDropList);
    result.scrollList = CountedClones<ScrollInfo>(scrollTotalDropList);
    return result;
}

}  // namespace zumzum
