// The damage and effect components of balls on a small board: plain damage and its rounding, the bomb's
// square, the chain's targets, the laser's lines, the growing bounce, the buff chance and the copy ball.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BallFixture.h"
#include "battle/balls/BallCollideAddBuff.h"
#include "battle/balls/BallCollideCopyRandomly.h"
#include "battle/balls/BallCollideDamage.h"
#include "battle/balls/BallCollideDamageBomb.h"
#include "battle/balls/BallCollideDamageBounce.h"
#include "battle/balls/BallCollideDamageChain.h"
#include "battle/balls/BallCollideDamageLaser.h"
#include "engine/core/Random.h"

namespace zumzum::test {
namespace {

using Field = BallSpecialAttribute::Field;
// Far more than any test here takes off a piece; the longest run, the bouncing ball, totals 5900.
// Pieces thus survive, and Lost can work from the hit points that are left.
constexpr int kHp = 100000;
// This and the next constant are piece characters passed to Piece; kRubberBall is a ball id passed
// to AddBall.
constexpr int kSkillBall = 1;
constexpr int kAddBall = 2;
constexpr int kRubberBall = 9;

// Runs single components against pieces on the grid, without any physics. Component makes one for
// the ball that SetUp adds, the test hands it a contact through OnHit, and Lost and Combo read the
// outcome. Attributes are set on the ball system or the skill system and take effect at the hit.
class BallDamageComponentsTest : public BallFixture {
  protected:
    void SetUp() override {
        BallFixture::SetUp();
        system->AddBall(1, 1);
        ball = system->HoldBalls()[0];
        // The combo system is a shared instance, so its count is set back before a test compares
        // it with an absolute number.
        ComboSystem::Instance()->ResetCombo();
    }
    /// A component of the test's ball, in attribute group 1.
    template <class T, class... Args>
    T* Component(Args... args) {
        // The fixture keeps ownership, so returned pointers stay valid for the whole test. The
        // component is not put into the ball's own list; it acts only when the test calls it.
        owned.push_back(std::make_unique<T>(args...));
        owned.back()->SetAttributeFieldGroup(1);
        owned.back()->Init(ball);
        return static_cast<T*>(owned.back().get());
    }
    // Holds only for pieces created with kHp hit points; a piece made with another value has to be
    // read through HP().
    static int Lost(const BaseMonster* piece) { return kHp - piece->HP(); }
    static int Combo() { return ComboSystem::Instance()->ComboCount(); }

    Ball* ball = nullptr;
    std::vector<std::unique_ptr<BallComponent>> owned;
};

// Each factor is applied and rounded down in turn. Taking the columns in order, attack 100 with
// 0.1, 0.15, 0.7 and 0.5 goes to 110, 126, 88 and 132. Attack 33 shows that rounding once at the
// end would differ: it goes 49, 73, 73, 80, while the unrounded product is 81.675.
TEST_F(BallDamageComponentsTest, TheDamageOfOneHitRoundsDownAtEveryStep) {
    const struct {
        int attack;
        float basic, group, ratio, fire;
        int lost;
    } cases[] = {
        {100, 0, 0, 1, 0, 100},          {100, 0.255f, 0, 1, 0, 125},
        {100, 0.1f, 0.15f, 0.7f, 0, 88}, {100, 0.1f, 0.15f, 0.7f, 0.5f, 132},
        {7, 0, 0, 0.5f, 0, 3},           {1, 0, 0, 0.9f, 0, 0},
        {33, 0.5f, 0.5f, 1, 0.1f, 80},
    };
    for (const auto& c : cases) {
        // Attributes accumulate, so both stores are emptied before each case or the earlier
        // bonuses would count again.
        SkillSystem::Instance()->Clear();
        system->SpecialAttribute().ClearAll();
        // The attack is copied into the lambda, because the system keeps the callback after this
        // iteration has ended.
        system->m_playerAttack = [attack = c.attack] { return attack; };
        SkillSystem::Instance()->ModifyGlobalAttribute(GlobalAttributeField::BasicDamageMultiply, c.basic);
        SkillSystem::Instance()->ModifyGlobalAttribute(GlobalAttributeField::FireDamageMultiply, c.fire);
        system->SpecialAttribute().ModifyAttribute(1, Field::DamageMultiply, c.group);
        // Piece appends one row per call, so the column moves on by one each case and wraps after
        // five.
        BaseMonster* piece = Piece(static_cast<int>(rows.size()) % 5, 0, kHp);
        Component<BallCollideDamage>(c.ratio, DamageType::Fire)->OnHit(ContactWith(*piece));
        EXPECT_EQ(Lost(piece), c.lost) << "attack " << c.attack << ", ratio " << c.ratio;
        // Frees the cell: the sixth case comes back to column 0, and Piece expects its cell to
        // accept the new piece.
        GameData::RemoveMonster({piece->x, piece->y});
    }
}

TEST_F(BallDamageComponentsTest, PlainDamageHitsAnAddBallPieceAndEveryHitAddsTheComboAttribute) {
    BaseMonster* adder = Piece(0, 0, kHp, kAddBall);
    system->SpecialAttribute().ModifyAttribute(1, Field::ComboMultiply, 2.7f);
    Component<BallCollideDamage>(1.0f, DamageType::Common)->OnHit(ContactWith(*adder));
    EXPECT_EQ(Lost(adder), kAttack);
    // One for the hit plus the whole part of 2.7 makes 3.
    EXPECT_EQ(Combo(), 3);
}

TEST_F(BallDamageComponentsTest, AContactOutsideThePiecesLayerIsIgnoredByEveryKind) {
    BaseMonster* piece = Piece(2, 2, kHp);
    // The piece keeps its cell and its hit points. Only its layer changes, so the layer alone must
    // hold back the damage and the combo.
    piece->gameObject()->SetLayer(BattleLayers::kEnvironment);
    const engine::Collision2D contact = ContactWith(*piece);
    Component<BallCollideDamage>(1.0f, DamageType::Common)->OnHit(contact);
    Component<BallCollideDamageBomb>(1, 1.0f, DamageType::Bomb)->OnHit(contact);
    Component<BallCollideDamageChain>(1, 3, 1.0f, DamageType::Thunder)->OnHit(contact);
    Component<BallCollideDamageLaser>(true, 1.0f, DamageType::Light)->OnHit(contact);
    EXPECT_EQ(Lost(piece), 0);
    EXPECT_EQ(Combo(), 0);
}

// A range of 1 around (0,0) covers columns and rows 0 to 1; the cells at -1 fall off the board and
// must do no harm. The combo of 4 shows one count per damaged piece, not one per contact.
TEST_F(BallDamageComponentsTest, ABombDamagesTheAnchoredPiecesOfItsSquareOnceEach) {
    BaseMonster* hit = Piece(0, 0, kHp);
    std::vector<BaseMonster*> inside{hit, Piece(1, 0, kHp), Piece(0, 1, kHp), Piece(1, 1, kHp)};
    std::vector<BaseMonster*> outside{Piece(2, 0, kHp), Piece(0, 2, kHp), Piece(2, 2, kHp)};
    auto* bomb = Component<BallCollideDamageBomb>(1, 1.0f, DamageType::Bomb);
    bomb->OnHit(ContactWith(*hit));
    for (BaseMonster* piece : inside)
        EXPECT_EQ(Lost(piece), kAttack) << piece->x << "," << piece->y;
    for (BaseMonster* piece : outside)
        EXPECT_EQ(Lost(piece), 0) << piece->x << "," << piece->y;
    EXPECT_EQ(Combo(), 4);
    EXPECT_FLOAT_EQ(bomb->EffectScale(0), 1);
}

TEST_F(BallDamageComponentsTest, TheBombRangeAttributeOfItsTypeWidensTheSquareByItsWholeCells) {
    // 1.9 adds one whole cell, giving range 2 and a square from 0 to 4 both ways, which holds
    // (4,4). Rounding up would give range 3 and also reach (2,5), the piece that must stay unhurt.
    system->SpecialAttribute().ModifyAddAttribute(DamageType::Bomb, Field::BombRangeIncrease, 1.9f);
    BaseMonster* hit = Piece(2, 2, kHp);
    BaseMonster* corner = Piece(4, 4, kHp);
    BaseMonster* far = Piece(2, 5, kHp);
    auto* bomb = Component<BallCollideDamageBomb>(1, 1.0f, DamageType::Bomb);
    bomb->OnHit(ContactWith(*hit));
    EXPECT_EQ(Lost(hit), kAttack);
    EXPECT_EQ(Lost(corner), kAttack);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_FLOAT_EQ(bomb->EffectScale(1), 1 + 1.0f / 3);
}

TEST_F(BallDamageComponentsTest, ABombSetsOffNotOnASpecialPieceButDamagesOneBesideIt) {
    BaseMonster* skill = Piece(1, 1, kHp, kSkillBall);
    BaseMonster* neighbour = Piece(2, 1, kHp);
    auto* bomb = Component<BallCollideDamageBomb>(1, 1.0f, DamageType::Bomb);
    bomb->OnHit(ContactWith(*skill));
    EXPECT_EQ(Lost(neighbour), 0);
    bomb->OnHit(ContactWith(*neighbour));
    // The total after both contacts is a single attack, so the first contact did not damage the
    // skill piece either, even though it was the one touched.
    EXPECT_EQ(Lost(skill), kAttack);
}

TEST_F(BallDamageComponentsTest, AreaDamageThatKillsReadsEveryCellAgain) {
    BaseMonster* hit = Piece(1, 1, kHp);
    BaseMonster* weak = Piece(1, 2, 1);
    BaseMonster* next = Piece(2, 2, kHp);
    // Takes a dead piece off the grid as soon as its death is posted, so the board changes while
    // the bomb is still working through its cells.
    auto removeDead = engine::Callback<void(engine::GameObject*)>::FromLambda([](engine::GameObject* go) {
        auto* dead = go->GetComponent<BaseMonster>();
        GameData::RemoveMonster({dead->x, dead->y});
    });
    GEM::instance()->AddEvent(GameEventEnum::ChessWipeOut, removeDead);
    Component<BallCollideDamageBomb>(1, 1.0f, DamageType::Bomb)->OnHit(ContactWith(*hit));
    // The bus is shared, so the handler has to be taken off with the same callback object that was
    // added.
    GEM::instance()->RemoveEvent(GameEventEnum::ChessWipeOut, removeDead);
    // The piece has left the grid but its object still exists, so its hit points can be read. It
    // also counts for the combo: three pieces hit, three counts.
    EXPECT_EQ(weak->HP(), 0);
    EXPECT_EQ(GameData::GetCell({1, 2}), nullptr);
    EXPECT_EQ(Lost(next), kAttack);
    EXPECT_EQ(Combo(), 3);
}

TEST_F(BallDamageComponentsTest, AChainTakesTheNearestPiecesTiesByColumnThenRow) {
    BaseMonster* hit = Piece(2, 2, kHp);
    BaseMonster* left = Piece(1, 2, kHp);
    BaseMonster* below = Piece(2, 1, kHp);
    BaseMonster* above = Piece(2, 3, kHp);
    BaseMonster* right = Piece(3, 2, kHp);
    Piece(4, 4, kHp);
    BaseMonster* adder = Piece(2, 4, kHp, kAddBall);
    // Range 2 and three targets, where the touched piece takes the first place and leaves two.
    auto* chain = Component<BallCollideDamageChain>(2, 3, 1.0f, DamageType::Thunder);
    const std::vector<BaseMonster*> targets = chain->ChainTargets(*hit);
    // Four neighbours tie at distance 1. Ordered by column and then row they are (1,2), (2,1),
    // (2,3) and (3,2), so the left and lower ones fill the two places.
    EXPECT_EQ(targets, (std::vector<BaseMonster*>{hit, left, below}));
    chain->OnHit(ContactWith(*hit));
    EXPECT_EQ(Lost(hit), kAttack);
    EXPECT_EQ(Lost(left), kAttack);
    EXPECT_EQ(Lost(below), kAttack);
    EXPECT_EQ(Lost(above) + Lost(right) + Lost(adder), 0);
    EXPECT_EQ(Combo(), 3);
}

TEST_F(BallDamageComponentsTest, AChainWithoutCandidatesDamagesOnlyThePieceTouched) {
    BaseMonster* hit = Piece(0, 0, kHp);
    BaseMonster* far = Piece(4, 6, kHp);
    // The other piece lies far outside range 1. The two unused target places are simply left
    // empty.
    Component<BallCollideDamageChain>(1, 3, 1.0f, DamageType::Thunder)->OnHit(ContactWith(*hit));
    EXPECT_EQ(Lost(hit), kAttack);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(BallDamageComponentsTest, ALaserDamagesItsColumnOrItsRowOrBothWithTheLightAttribute) {
    BaseMonster* hit = Piece(2, 3, kHp);
    BaseMonster* bottom = Piece(2, 0, kHp);
    BaseMonster* top = Piece(2, 6, kHp);
    BaseMonster* west = Piece(0, 3, kHp);
    BaseMonster* east = Piece(4, 3, kHp);
    // The first argument picks the line: true strikes the column of the touched piece, false its
    // row.
    Component<BallCollideDamageLaser>(true, 1.0f, DamageType::Light)->OnHit(ContactWith(*hit));
    EXPECT_EQ(std::vector<int>({Lost(hit), Lost(bottom), Lost(top), Lost(west), Lost(east)}),
              std::vector<int>({100, 100, 100, 0, 0}));
    Component<BallCollideDamageLaser>(false, 1.0f, DamageType::Light)->OnHit(ContactWith(*hit));
    EXPECT_EQ(std::vector<int>({Lost(hit), Lost(bottom), Lost(top), Lost(west), Lost(east)}),
              std::vector<int>({200, 100, 100, 100, 100}));
    // With the light attribute at 1 the laser strikes both lines whichever way it was set. The
    // touched piece lies on both and is hit twice, going from 200 to 400, while the others gain
    // 100 each.
    system->SpecialAttribute().ModifyAddAttribute(DamageType::Light, Field::LightRangeIncrease, 1);
    Component<BallCollideDamageLaser>(false, 1.0f, DamageType::Light)->OnHit(ContactWith(*hit));
    EXPECT_EQ(std::vector<int>({Lost(hit), Lost(bottom), Lost(top), Lost(west), Lost(east)}),
              std::vector<int>({400, 200, 200, 200, 200}));
}

TEST_F(BallDamageComponentsTest, ABouncingBallGrowsWithEveryPieceAndChangesLookByQuarters) {
    system->AddBall(kRubberBall, 1);
    Ball* rubber = system->HoldBalls().back();
    auto* bounce = dynamic_cast<BallCollideDamageBounce*>(rubber->Components()[0].get());
    ASSERT_NE(bounce, nullptr);
    // A fresh component with twelve increases of a half, on the rubber ball and its looks.
    auto* grow = Component<BallCollideDamageBounce>(0.5f, 12, 1.0f, DamageType::Elasticity);
    // Component has already initialised it with the fixture's ball. This second Init moves it to
    // the rubber ball, whose looks it switches.
    grow->Init(rubber);
    // Twelve increases split into quarters give a change of look every 3 bounces.
    EXPECT_EQ(grow->ChangeBallUnit(), 3);
    grow->StartMove({}, {0, 1});
    BaseMonster* piece = Piece(0, 0, kHp);
    std::vector<int> losses;
    std::vector<int> looks;
    int before = 0;
    for (int hit = 0; hit < 14; ++hit) {
        grow->OnHit(ContactWith(*piece));
        losses.push_back(Lost(piece) - before);
        before = Lost(piece);
        looks.push_back(grow->CurBallId());
    }
    // A hit does its damage before it raises the bounce count, so the first deals a plain 100.
    // Each later hit adds half the attack until twelve increases give 100 * (1 + 12 * 0.5) = 700,
    // where the damage stays.
    EXPECT_EQ(losses,
              (std::vector<int>{100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 700}));
    // Read after each hit, the look is the bounce count divided by 3 in whole numbers, but at
    // least 1. Counts 1 to 5 thus keep look 1, 6 brings look 2, 9 look 3 and 12 look 4.
    EXPECT_EQ(looks, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_EQ(grow->CurrentBounceCount(), 12);
    ASSERT_NE(grow->Look(4), nullptr);
    EXPECT_TRUE(grow->Look(4)->activeSelf());
    EXPECT_FALSE(grow->Look(1)->activeSelf());
    EXPECT_EQ(grow->Look(1), rubber->transform()->GetChild(0)->gameObject());

    // A new shot starts small again: the bounce count returns to zero and the first look replaces
    // the last one.
    grow->StartMove({}, {0, 1});
    EXPECT_EQ(grow->CurrentBounceCount(), 0);
    EXPECT_TRUE(grow->Look(1)->activeSelf());
    EXPECT_FALSE(grow->Look(4)->activeSelf());
}

// With zero increases, three hits cost the same 100 each and the look stays 1. The add-ball piece
// takes no bounce damage, unlike with BallCollideDamage, which does hurt such a piece.
TEST_F(BallDamageComponentsTest, ABounceWithoutIncreasesNeverGrowsAndAnAddBallPieceSetsItOffNot) {
    auto* flat = Component<BallCollideDamageBounce>(0.5f, 0, 1.0f, DamageType::Elasticity);
    BaseMonster* piece = Piece(0, 0, kHp);
    BaseMonster* adder = Piece(1, 0, kHp, kAddBall);
    for (int hit = 0; hit < 3; ++hit)
        flat->OnHit(ContactWith(*piece));
    flat->OnHit(ContactWith(*adder));
    EXPECT_EQ(Lost(piece), 300);
    EXPECT_EQ(Lost(adder), 0);
    EXPECT_EQ(flat->CurBallId(), 1);
}

TEST_F(BallDamageComponentsTest, TheBuffChanceIsRaisedByTheAttributeOfTheBuffsDamageType) {
    engine::Random::InitState(7);
    BaseMonster* piece = Piece(0, 0, kHp);
    auto* burn = Component<BallCollideAddBuff>(1, 0.0f);  // the burn buff deals fire damage
    int added = 0;
    for (int draw = 0; draw < 50; ++draw)
        added += burn->TryAddBuff(*piece) ? 1 : 0;
    EXPECT_EQ(added, 0);
    // A bonus of 1 would make the buff certain if it counted. It belongs to water while the buff
    // deals fire, so the chance remains 0.
    system->SpecialAttribute().ModifyAddAttribute(DamageType::Water, Field::BuffChanceIncrease, 1);
    EXPECT_FALSE(burn->TryAddBuff(*piece));
    system->SpecialAttribute().ModifyAddAttribute(DamageType::Fire, Field::BuffChanceIncrease, 0.5f);
    for (int draw = 0; draw < 200; ++draw)
        added += burn->TryAddBuff(*piece) ? 1 : 0;
    // The base chance of 0 plus 0.5 should give about 100 successes in 200 draws. The bounds lie
    // 40 to either side, more than five standard deviations, and the seed set above makes the
    // draws repeatable.
    EXPECT_GT(added, 60);
    EXPECT_LT(added, 140);
    // Fails in spite of a chance of 1, because the buff id is looked up and not found.
    EXPECT_FALSE(Component<BallCollideAddBuff>(999, 1.0f)->TryAddBuff(*piece)) << "no such buff row";
}

TEST_F(BallDamageComponentsTest, ACopyDirectionKeepsBothComponentsAtLeastATenthEvenWhenTheAngleCannot) {
    engine::Random::InitState(11);
    // The sine of 3 degrees is about 0.052, so no turn within that angle can bring x up to 0.1.
    // The minimum wins over the angle, and the result is still a unit vector; x may fall on either
    // side, hence the absolute value.
    auto* narrow = Component<BallCollideCopyRandomly>(8, 1.0f, 3.0f, DamageType::Copy);
    const engine::Vector2 straight = narrow->CopyDirection({0, 1});
    EXPECT_NEAR(std::abs(straight.x), 0.1f, 1e-5f);
    EXPECT_NEAR(straight.Magnitude(), 1, 1e-5f);
    auto* wide = Component<BallCollideCopyRandomly>(8, 1.0f, 30.0f, DamageType::Copy);
    for (int draw = 0; draw < 100; ++draw) {
        // The aim lies about 53 degrees above the x axis. Turned by up to 30 degrees, both
        // components stay above 0.1 (the cosine of 83 degrees is about 0.12), so here the minimum
        // and the angle can hold together.
        const engine::Vector2 d = wide->CopyDirection({0.6f, 0.8f});
        EXPECT_GE(std::abs(d.x), 0.1f);
        EXPECT_GE(std::abs(d.y), 0.1f);
        EXPECT_LE(std::acos(engine::Vector2::Dot(d, {0.6f, 0.8f})) * engine::Mathf::Rad2Deg, 30.01f);
    }
}

TEST_F(BallDamageComponentsTest, ACopyIsATemporaryBallShotFromTheBallOnAPieceContactOnly) {
    ball->Shoot({1, 2, 0}, {0.6f, 0.8f});
    BaseMonster* piece = Piece(0, 0, kHp);
    auto* split = Component<BallCollideCopyRandomly>(8, 1.0f, 30.0f, DamageType::Copy);
    // Built before the layer changes. The contact refers to the piece's collider, so the layer
    // that counts is the one the object has when OnHit runs.
    engine::Collision2D wall = ContactWith(*piece);
    piece->gameObject()->SetLayer(BattleLayers::kEnvironment);
    split->OnHit(wall);
    // The shot ball is not in this list either, since it was shot directly; whatever appears in it
    // later is the copy.
    EXPECT_TRUE(system->ActiveBalls().empty());
    piece->gameObject()->SetLayer(BattleLayers::kMonster);
    split->OnHit(ContactWith(*piece));
    ASSERT_EQ(system->ActiveBalls().size(), 1u);
    Ball* copy = system->ActiveBalls()[0];
    EXPECT_EQ(copy->ID(), 8);
    EXPECT_EQ(copy->Status(), BallStatus::Shot);
    // The copy starts where the original ball was shot from, (1, 2), and not at the touched piece
    // at (0, 0).
    EXPECT_NEAR(copy->transform()->position().x, 1, 1e-5f);
    EXPECT_NEAR(copy->transform()->position().y, 2, 1e-5f);
}

}  // namespace
}  // namespace zumzum::test
