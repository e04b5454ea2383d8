// Board pieces: binding, placement, hit points and thresholds, damage and the subclasses' contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/BattleFixture.h"
#include "battle/balls/BattleLayers.h"
#include "battle/monsters/AddBallChessObj.h"
#include "battle/monsters/PropMonster.h"
#include "battle/monsters/ScatterChessObj.h"

namespace zumzum::test {
namespace {

using engine::Vector2Int;
using engine::Vector3;

// Binds pieces through the battle fixture and records what they post on the bus. The listeners are
// added before a piece exists, since binding itself can post. The vectors keep the posts in order
// of arrival, and pieces are told apart by pointer.
class BaseMonsterTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        GEM::instance()->AddEvent(GameEventEnum::AddBallsWipeOut,
                                  engine::Callback<void(BaseMonster*)>::FromLambda(
                                      [this](BaseMonster* m) { addBalls.push_back(m); }));
        GEM::instance()->AddEvent(GameEventEnum::ChessWipeOut,
                                  engine::Callback<void(engine::GameObject*)>::FromLambda(
                                      [this](engine::GameObject* go) { wipedOut.push_back(go); }));
        GEM::instance()->AddEvent(GameEventEnum::DamageFlyText,
                                  engine::Callback<void(DamageFlyArgs)>::FromLambda(
                                      [this](DamageFlyArgs args) { flyTexts.push_back(args); }));
    }
    void TearDown() override { BattleTest::TearDown(); }

    // These run on through a test: a count is the total so far unless the test clears the vector
    // first.
    std::vector<BaseMonster*> addBalls;
    std::vector<engine::GameObject*> wipedOut;
    std::vector<DamageFlyArgs> flyTexts;
};

TEST_F(BaseMonsterTest, BindingReadsTheRowAndResetsThePiece) {
    auto* piece = Piece<BaseMonster>(
        {.id = 2001, .size = "2X2", .isBoss = 1, .hpFactor = 1.55f, .action = "5002:1.5:2__5003:1:3"}, 100,
        {3, 4});
    // 1.55f is a little below 1.55. The float product with 100 rounds to exactly 155 before the
    // floor; in double precision it would be about 154.999995 and give 154.
    EXPECT_EQ(piece->StartHp, 155) << "floor of the factor times the layer's hit points";
    EXPECT_EQ(piece->HP(), 155);
    EXPECT_EQ(piece->SourcePos, (Vector2Int{3, 4}));
    EXPECT_FALSE(piece->isPlaceHolder());
    EXPECT_TRUE(piece->isBoss());
    EXPECT_EQ(piece->GetSizeType(), (Vector2Int{2, 2}));
    EXPECT_EQ(piece->transform()->localScale(), (Vector3{2, 2, 1}));
    // A single underscore separates the texts, so the double one leaves an empty text in between,
    // and 5003 stands at index 2.
    ASSERT_EQ(piece->actionList.size(), 3u) << "an empty action text is kept as an eNone action";
    EXPECT_EQ(piece->actionList[1].actionType, eMonsterActionType::eNone);
    ASSERT_NE(piece->GetMonsterAction(eMonsterActionType::eSummonMonster), nullptr);
    // The interval of 3 shows that this action came from 5003:1:3 and not from the first text,
    // which has 2.
    EXPECT_EQ(piece->GetMonsterAction(eMonsterActionType::eSummonMonster)->actionInterval, 3);
    EXPECT_FALSE(piece->isHasAction(eMonsterActionType::eNormalMove));
}

TEST_F(BaseMonsterTest, ActionTextsReadAsTypeFactorAndInterval) {
    // Type, factor and interval stand between colons. A factor that is no number reads as 0 while
    // the other two parts still count. An empty text is accepted, but one with two parts throws.
    const struct {
        const char* text;
        eMonsterActionType type;
        float factor;
        int interval;
    } cases[] = {{"", eMonsterActionType::eNone, 0, 0},
                 {"5001:1.2:1", eMonsterActionType::eButoomAtk, 1.2f, 1},
                 {"1002:x:2", eMonsterActionType::eJumpMove, 0, 2}};
    for (const auto& c : cases) {
        MonsterAction action(c.text);
        EXPECT_EQ(action.actionType, c.type) << c.text;
        EXPECT_EQ(action.actionFactor, c.factor) << c.text;
        EXPECT_EQ(action.actionInterval, c.interval) << c.text;
    }
    EXPECT_THROW(MonsterAction("5001:1"), std::invalid_argument);
}

TEST_F(BaseMonsterTest, AnEmptySizeTextGivesNoFootprint) {
    auto* piece = Piece({.size = ""});
    EXPECT_EQ(piece->GetSizeType(), (Vector2Int{0, 0}));
    // The footprint scales x and y; z stays 1 even without one.
    EXPECT_EQ(piece->transform()->localScale(), (Vector3{0, 0, 1}));
}

TEST_F(BaseMonsterTest, EachAxisIsOffsetByItsOwnExtent) {
    // Cells of 100 with a gap of 10: a cell's centre is 110 per column or row.
    const struct {
        // A piece spanning two cells moves by half a step of 110 along that axis: 1x2 in row 3
        // gives 3 * 110 + 55 = 385, while column 2 stays at 220. Its rectangle covers both cells
        // and the gap, 2 * 100 + 10 = 210.
        const char* size;
        Vector2Int cell;
        Vector3 position;
        engine::Vector2 chessRect;
    } cases[] = {
        {"1x1", {2, 3}, {220, 330, 0}, {100, 100}},
        {"1x2", {2, 3}, {220, 385, 0}, {100, 210}},
        {"2x1", {2, 3}, {275, 330, 0}, {210, 100}},
        {"2x2", {1, 1}, {165, 165, 0}, {210, 210}},
    };
    // The board sizes are global, so they are kept here and put back at the end for later tests.
    const float width = GameData::monsterWidth, height = GameData::monsterHeight,
                gap = GameData::monsterInterval;
    // The same sizes as the arguments below, so that CellCentre and SetChessPosAndSize are
    // compared on one grid.
    GameData::monsterWidth = GameData::monsterHeight = 100;
    GameData::monsterInterval = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto* base = Piece<BaseMonster>({.size = c.size}, 100, c.cell);
        base->SetChessPosAndSize(100, 100, 10);
        EXPECT_EQ(base->transform()->localPosition(), c.position);
        EXPECT_EQ(base->CellCentre(c.cell), c.position) << "a move lands where the piece would be placed";
        auto* chess = Piece<ChessObj>({.size = c.size}, 100, c.cell);
        chess->SetChessPosAndSize(100, 100, 10);
        EXPECT_EQ(chess->transform()->localPosition(), c.position);
        // BaseMonster spans its cells by scale, ChessObj by the size of its rectangle, so the
        // transform has to be a RectTransform for this cast.
        auto* rect = static_cast<engine::RectTransform*>(chess->transform());
        EXPECT_EQ(rect->sizeDelta(), c.chessRect);
        EXPECT_EQ(rect->localScale(), (Vector3{1, 1, 1})) << "a spanning rectangle is not scaled again";
    }
    GameData::monsterWidth = width;
    GameData::monsterHeight = height;
    GameData::monsterInterval = gap;
}

TEST_F(BaseMonsterTest, HitPointsStopAtTheStartValueAndAPieceWithoutStartHealthShowsAnEmptyBar) {
    auto* piece = Piece({.hpFactor = 1});
    piece->SetHP(250);
    EXPECT_EQ(piece->HP(), 100);
    // A start value of 0 would make the share of hit points 0 / 0, so HPProgress has to give 0 for
    // it.
    auto* empty = Piece({.hpFactor = 0});
    EXPECT_EQ(empty->StartHp, 0);
    EXPECT_EQ(empty->HPProgress(), 0.0f);
    empty->SetHP(0);
    EXPECT_EQ(empty->HPProgress(), 0.0f);
}

TEST_F(BaseMonsterTest, ThresholdsFireOnceEachAsHitPointsFallAndAllAtDeath) {
    // The text may list the thresholds in another order; they are kept from high to low.
    BaseMonster* piece = Piece({.ballDrops = "0.5_0.8_0.2"});
    EXPECT_EQ(piece->PopAddBallPercentList, (std::vector<float>{0.8f, 0.5f, 0.2f}));
    // 70 of 100 is 0.7, below 0.8 but above 0.5, so one threshold fires.
    piece->SetHP(70);
    EXPECT_EQ(addBalls.size(), 1u);
    piece->SetHP(75);
    EXPECT_EQ(addBalls.size(), 1u) << "a fired threshold is gone";
    // 40 of 100 passes 0.5 and leaves 0.2 pending for the death below.
    piece->SetHP(40);
    EXPECT_EQ(addBalls.size(), 2u);
    piece->MonsterDeath();
    EXPECT_EQ(addBalls.size(), 3u) << "death fires the pending threshold";
    EXPECT_EQ(piece->HP(), 0);
    EXPECT_EQ(wipedOut, (std::vector<engine::GameObject*>{piece->gameObject()}));
    for (BaseMonster* posted : addBalls)
        EXPECT_EQ(posted, piece);
}

TEST_F(BaseMonsterTest, AThresholdOfOneFiresAtBindingAndPropsNeverFire) {
    // A fresh piece has a share of 1, which already reaches the first threshold; 0.5 stays
    // pending.
    Piece({.ballDrops = "1_0.5"});
    EXPECT_EQ(addBalls.size(), 1u);
    auto* prop =
        Piece({.id = 9002, .character = static_cast<int>(eMonsterCharacterType::eAddBall), .ballDrops = "1"});
    // The fall to 0 would pass the threshold, but a prop posts nothing, so the count stays at the
    // 1 from the piece above.
    prop->SetHP(0);
    EXPECT_EQ(addBalls.size(), 1u);
}

TEST_F(BaseMonsterTest, ThresholdsCloserThanAHundredthSortAsEqualAndStillFireOnce) {
    // 0.501 and 0.505 differ by 0.004, less than a hundredth, so the larger one does not move
    // ahead. Both lie above 0.5 and fire in the same fall.
    BaseMonster* piece = Piece({.ballDrops = "0.501_0.3_0.505"});
    EXPECT_EQ(piece->PopAddBallPercentList, (std::vector<float>{0.501f, 0.505f, 0.3f}))
        << "equal ones keep their order";
    piece->SetHP(50);
    EXPECT_EQ(addBalls.size(), 2u);
    EXPECT_EQ(piece->PopAddBallPercentList, (std::vector<float>{0.3f}));
}

TEST_F(BaseMonsterTest, DamageIsRoundedDownAfterTheGlobalMultiplierOfItsType) {
    SkillSystem* skills = SkillSystem::Instance();
    // The stored value is added to 1: fire damage of 10 becomes 10 * 1.25 = 12.5 and takes 12.
    skills->ModifyGlobalAttribute(GlobalAttributeField::FireDamageMultiply, 0.25f);
    skills->ModifyGlobalAttribute(GlobalAttributeField::IceDamageMultiply, 0.5f);
    skills->ModifyGlobalAttribute(GlobalAttributeField::LightDamageMultiply, 0.3f);
    skills->ModifyGlobalAttribute(GlobalAttributeField::BasicDamageMultiply, 5.0f);
    const struct {
        int damage;
        DamageType type;
        int hpLeft;
    } cases[] = {
        {10, DamageType::Fire, 1000 - 12},   // 12.5
        {7, DamageType::Water, 1000 - 10},   // 10.5 through IceDamageMultiply
        {9, DamageType::Light, 1000 - 11},   // 11.7 through field 5, not 7
        {9, DamageType::Thunder, 1000 - 9},  // nothing stored
        {9, DamageType::Copy, 1000 - 9},     // no attribute
        {9, DamageType::Bomb, 1000 - 9},     // no attribute
        {9, DamageType::Common, 1000 - 9},   // the basic multiplier is the ball's, not the piece's
        {0, DamageType::Fire, 1000},
    };
    for (const auto& c : cases) {
        // A new piece of 1000 hit points for each row keeps the damage of one row out of the next.
        BaseMonster* piece = Piece({.hpFactor = 1}, 1000);
        flyTexts.clear();
        piece->Damage(c.damage, c.type);
        EXPECT_EQ(piece->HP(), c.hpLeft) << c.damage << " of type " << static_cast<int>(c.type);
        ASSERT_EQ(flyTexts.size(), 1u);
        EXPECT_EQ(flyTexts[0].colorId, static_cast<int>(c.type));
        // A hit of 0 posts a text as well, here -0.
        EXPECT_EQ(flyTexts[0].str, "-" + std::to_string(1000 - c.hpLeft));
    }
    EXPECT_TRUE(wipedOut.empty());
    // The skill system is shared, so multipliers left in it would change the damage in later
    // tests.
    skills->Clear();
}

TEST_F(BaseMonsterTest, AHitDealingExactlyTheHitPointsKillsAndStillShowsItsText) {
    BaseMonster* piece = Piece({.hpFactor = 1}, 40);
    piece->transform()->SetLocalPosition({30, 60, 0});
    // The piece is wiped out within this call, and the text still has to be posted with the place
    // where it stood.
    piece->Damage(40, DamageType::Common);
    EXPECT_EQ(piece->HP(), 0);
    EXPECT_EQ(wipedOut.size(), 1u);
    ASSERT_EQ(flyTexts.size(), 1u);
    EXPECT_EQ(flyTexts[0].str, "-40");
    EXPECT_EQ(flyTexts[0].showPos, (engine::Vector2{30, 60})) << "on the root's local space";
}

TEST_F(BaseMonsterTest, APropIsCollectedByABallOnly) {
    BattleLayers::NameLayers();
    engine::GameObject* ball = engine::GameObject::Create("ball");
    engine::GameObject* other = engine::GameObject::Create("other");
    ball->SetLayer(BattleLayers::kBall);
    auto* bubble =
        Piece<PropMonster>({.id = 9002, .character = static_cast<int>(eMonsterCharacterType::eAddBall)});
    auto* orb =
        Piece<PropMonster>({.id = 9001, .character = static_cast<int>(eMonsterCharacterType::eSkillBall)});
    // This object was not put on the ball layer, so the contact does nothing.
    bubble->OnTriggerEnter2D(*other);
    EXPECT_TRUE(wipedOut.empty());
    bubble->OnTriggerEnter2D(*ball);
    orb->OnTriggerEnter2D(*ball);
    // Both props are wiped out, but just the add-ball prop posts AddBallsWipeOut.
    EXPECT_EQ(addBalls, (std::vector<BaseMonster*>{bubble}));
    EXPECT_EQ(wipedOut, (std::vector<engine::GameObject*>{bubble->gameObject(), orb->gameObject()}));
    EXPECT_EQ(bubble->HP(), 100) << "collecting does not touch hit points";
}

TEST_F(BaseMonsterTest, AnAddBallCellSwitchesOffWhenABallEnters) {
    BattleLayers::NameLayers();
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->SetLayer(BattleLayers::kBall);
    auto* cell = Piece<AddBallChessObj>({.id = 9002});
    cell->OnTriggerEnter2D(*ball);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    EXPECT_EQ(wipedOut, (std::vector<engine::GameObject*>{cell->gameObject()}));
}

TEST_F(BaseMonsterTest, AScatterCellTurnsABallWithin45DegreesOfStraightUp) {
    BattleLayers::NameLayers();
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->SetLayer(BattleLayers::kBall);
    auto* scatter = Piece<ScatterChessObj>({});
    // The angle is random, so many contacts are tried to reach towards both ends of the range.
    for (int k = 0; k < 200; ++k) {
        scatter->OnTriggerEnter2D(*ball);
        const float angle = ball->transform()->eulerAngles().z;
        // The angle is read with its sign, not as 0 to 360. The range runs from -45 up to but
        // without 45, so 44 is the largest whole degree.
        EXPECT_GE(angle, -45.0f);
        EXPECT_LE(angle, 44.0f);
        EXPECT_EQ(angle, std::floor(angle)) << "whole degrees";
    }
    // Up is (0, 1), and 90 degrees to the left gives (-1, 0); the tolerance allows for rounding in
    // the sine and cosine.
    const engine::Vector2 left = ScatterChessObj::UpTurnedBy(90);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f) << "positive angles turn left";
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
}

TEST_F(BaseMonsterTest, StatusesAreSingleAndClearedAtDeath) {
    BaseMonster* piece = Piece({});
    piece->AddBuff(BuffSpecialStatus::Frozen);
    piece->AddBuff(BuffSpecialStatus::Frozen);
    // Adding a status the piece already has leaves its counter at 1 instead of stacking.
    EXPECT_EQ(piece->buffCounter.at(BuffSpecialStatus::Frozen), 1);
    EXPECT_TRUE(piece->isIce());
    piece->MonsterDeath();
    EXPECT_FALSE(piece->isIce());
}

}  // namespace
}  // namespace zumzum::test
