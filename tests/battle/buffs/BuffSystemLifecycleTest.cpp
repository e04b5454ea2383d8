// Bags when pieces leave the board and come back, when the system is switched off, and at the battle's end;
// the shipped buff rows and their effect templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/buffs/BuffFixture.h"
#include "engine/assets/TemplateInstancer.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum::test {
namespace {

using Status = BuffSpecialStatus;

// Follows bags through the events around them: a piece wiped out and bound again, the system
// switched off and on, the end of a battle, and a system copied with its scene object. Bags are
// kept by the piece's instance id, so a pooled piece meets its old bag again, emptied but with its
// effect objects kept for reuse. Clear goes further and drops bags and effects alike. The last
// test ties the shipped rows to their effect templates.
TEST_F(BuffTest, APieceLeavingTheBoardEmptiesItsBagAndAPooledReturnFindsItEmpty) {
    BaseMonster* piece = Piece({}, 100);
    buffs->AddBuff(kShippedBurn, piece);
    buffs->AddBuff(kShippedFreeze, piece);
    BuffBag* bag = buffs->FindBag(*piece);
    engine::GameObject* burning = Effect(*bag, Status::Burning);

    // The event is sent by hand with the piece still at full health, so the emptying depends on
    // the event alone.
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    EXPECT_TRUE(bag->_buffs.empty());
    // The status entry is removed altogether, whereas a buff that runs out leaves its entry at 0.
    EXPECT_FALSE(bag->HasBuffSpecialStatus(Status::Burning));
    EXPECT_FALSE(burning->activeSelf());
    EXPECT_FALSE(Effect(*bag, Status::Frozen)->activeSelf());

    // The pooled object is bound again to a new row and burns again.
    piece->UpdateItem(Row({.id = 1002}), 100, {2, 3});
    // The object and its instance id are unchanged, so this reaches the same bag. The new burn
    // starts at its full two turns with nothing left from before.
    buffs->AddBuff(kShippedBurn, piece);
    EXPECT_EQ(buffs->FindBag(*piece), bag);
    EXPECT_EQ(Effect(*bag, Status::Burning), burning) << "the kept effect object is reused";
    EXPECT_TRUE(burning->activeSelf());
    EXPECT_EQ(TurnsLeft(*bag, kShippedBurn), (std::vector<int>{2}));

    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, board);
    EXPECT_FALSE(bag->_buffs.empty()) << "an object without a piece changes nothing";
}

TEST_F(BuffTest, TheSystemHearsRemovalsOnlyWhileEnabled) {
    BaseMonster* piece = Piece({}, 100);
    buffs->AddBuff(kShippedBurn, piece);
    // While disabled the system misses the removal, and the bag keeps its burn of two turns.
    buffs->SetEnabled(false);
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    EXPECT_EQ(TurnsLeft(*buffs->FindBag(*piece), kShippedBurn), (std::vector<int>{2}));
    buffs->SetEnabled(true);
    // The same event works again once enabled; the one missed in between is not made up for.
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    EXPECT_TRUE(buffs->FindBag(*piece)->_buffs.empty());
}

TEST_F(BuffTest, ClearEndsEveryBuffOfTheBattle) {
    BaseMonster* piece = Piece({}, 100);
    buffs->AddBuff(kShippedFreeze, piece);
    // Held as a Ref so that it can be compared with null after the object is destroyed, which a
    // raw pointer would not allow.
    const engine::Ref<engine::GameObject> effect = Effect(*buffs->FindBag(*piece), Status::Frozen);
    buffs->Clear();
    EXPECT_TRUE(buffs->monsterBuffDict.empty());
    EXPECT_FALSE(piece->isIce()) << "a piece kept for the next battle is not frozen in it";
    // The destruction only shows after a frame has passed.
    Frames(1);
    EXPECT_EQ(effect, nullptr) << "the effect objects end with the battle";

    // A turn start with no bags must do nothing, and the next freeze must build a new bag and a
    // new effect.
    buffs->OnPlayerRoundStart();
    buffs->AddBuff(kShippedFreeze, piece);
    ASSERT_NE(buffs->FindBag(*piece), nullptr);
    EXPECT_NE(Effect(*buffs->FindBag(*piece), Status::Frozen), nullptr);
}

TEST_F(BuffTest, ASceneTemplateMayHoldTheBuffSystemAndACopyStartsWithoutBags) {
    std::vector<std::string> errors;
    engine::GameObject* scene = engine::TemplateInstancer::Instantiate(
        nlohmann::json::parse(R"({"name": "GameCore", "components": [{"type": "BuffSystem"}]})"), nullptr,
        errors);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
    auto* placed = scene->GetComponent<BuffSystem>();
    EXPECT_EQ(BuffSystem::Instance(), placed) << "the one woken last serves";

    // The bag is added before the copy is made; otherwise an empty copy would prove nothing.
    placed->AddBuff(kShippedBurn, Piece({}, 100));
    engine::GameObject* copy = engine::GameObject::Instantiate(*scene, nullptr);
    EXPECT_TRUE(copy->GetComponent<BuffSystem>()->monsterBuffDict.empty());
    EXPECT_EQ(placed->monsterBuffDict.size(), 1u);
}

TEST_F(BuffTest, EveryShippedBuffStatusHasAnEffectTemplate) {
    const std::vector<BuffDataInfo*> rows = BuffDataInfo::GetAllInfo(1);
    // With no rows the loop below would pass without checking a single template.
    ASSERT_FALSE(rows.empty()) << "no shipped buff rows";
    for (const BuffDataInfo* row : rows) {
        // The template is named after the status number, not the row id: a row with damage type 2
        // needs "monsterBuff_2".
        const std::string id = "monsterBuff_" + std::to_string(row->m_damageType);
        engine::GameObject* made = CommonFunction::InstanceStamplet(id, board->transform(), false);
        EXPECT_NE(made, nullptr) << row->m_Id << " " << id;
    }
}

}  // namespace
}  // namespace zumzum::test
