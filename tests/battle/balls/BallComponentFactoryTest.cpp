// The ball component factory's keys and parameter cutting, the shipped component rows, and the stage's
// attribute groups.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "BallComponentDataInfo.gen.h"
#include "BallDataInfo.gen.h"
#include "battle/balls/BallCollideAddBuff.h"
#include "battle/balls/BallCollideCopyRandomly.h"
#include "battle/balls/BallCollideDamage.h"
#include "battle/balls/BallCollideDamageBomb.h"
#include "battle/balls/BallCollideDamageBounce.h"
#include "battle/balls/BallCollideDamageChain.h"
#include "battle/balls/BallCollideDamageLaser.h"
#include "battle/balls/BallComponentFactory.h"
#include "battle/balls/BallMoveReflectively.h"
#include "support/GeneratedTables.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Field = BallSpecialAttribute::Field;

// Builds a component through the factory and returns it as T, or null when the factory builds
// nothing or something that is not a T. The static owner exists once per T, so a returned pointer
// lasts until the next Make with the same T, while pointers of different types can be held side by
// side. Callers below dereference the result unchecked, so key and T must match.
template <class T>
T* Make(const std::string& key, const std::vector<float>& params) {
    static std::unique_ptr<BallComponent> last;
    last = BallComponentFactory::CreateComponent(key, params);
    return dynamic_cast<T*>(last.get());
}

TEST(BallComponentFactoryTest, EveryKeyBuildsItsClass) {
    // Each row pairs a key with a parameter list long enough for its class and the exact type
    // expected back.
    const struct {
        const char* key;
        std::vector<float> params;
        const std::type_info& type;
    } cases[] = {
        {"CollideDamage", {1, 1}, typeid(BallCollideDamage)},
        {"CollideDamageBomb", {1, 0.8f, 8}, typeid(BallCollideDamageBomb)},
        {"CollideDamageChain", {2, 3, 0.6f, 4}, typeid(BallCollideDamageChain)},
        {"CollideDamageLaser", {1, 0.7f, 7}, typeid(BallCollideDamageLaser)},
        {"CollideDamageBounce", {0.1f, 5, 1, 9}, typeid(BallCollideDamageBounce)},
        {"CollideAddBuff", {1, 0.3f}, typeid(BallCollideAddBuff)},
        {"CollideCopyRandomly", {8, 0.25f, 30, 5}, typeid(BallCollideCopyRandomly)},
        {"MoveDirectly", {1.2f}, typeid(BallMoveDirectly)},
        {"MoveReflectively", {1}, typeid(BallMoveReflectively)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<BallComponent> component = BallComponentFactory::CreateComponent(c.key, c.params);
        ASSERT_NE(component, nullptr) << c.key;
        // typeid applied to a reference to a polymorphic object yields its dynamic type. The
        // comparison is therefore exact: a subclass would not pass for its base, as it would with
        // dynamic_cast.
        const BallComponent& built = *component;
        EXPECT_EQ(typeid(built), c.type) << c.key;
    }
}

TEST(BallComponentFactoryTest, AnUnknownOrMissingKeyBuildsNothingSilently) {
    LogCapture log;
    EXPECT_EQ(BallComponentFactory::CreateComponent("MoveFollowTarget", {1}), nullptr);
    EXPECT_EQ(BallComponentFactory::CreateComponent("", {}), nullptr);
    // Differs from a valid key in case alone and brings enough parameters, so the null result
    // shows that keys are case-sensitive.
    EXPECT_EQ(BallComponentFactory::CreateComponent("collidedamage", {1, 1}), nullptr);
    // An unknown key is no error to the factory. Too few parameters for a known key are, and the
    // next test expects a log line for that.
    EXPECT_FALSE(log.Contains("ball component"));
}

TEST(BallComponentFactoryTest, TooFewParametersBuildNothingAndSaySo) {
    LogCapture log;
    // The chain takes four values: range, target count, ratio and damage type. Here the last one
    // is left out.
    EXPECT_EQ(BallComponentFactory::CreateComponent("CollideDamageChain", {2, 3, 0.6f}), nullptr);
    EXPECT_TRUE(log.Contains("ball component CollideDamageChain lacks parameters"));
}

TEST(BallComponentFactoryTest, WholeParametersDropTheFractionAndFloorOnesRoundDown) {
    // The damage type is cut toward zero: 2.9 becomes 2, and -1.5 becomes -1 where rounding down
    // would give -2. The negative value tells the two conversions apart, since they agree on
    // positive numbers.
    EXPECT_EQ(Make<BallCollideDamage>("CollideDamage", {1, 2.9f})->damageType(), DamageType::Fire);
    EXPECT_EQ(Make<BallCollideDamage>("CollideDamage", {1, -1.5f})->damageType(),
              static_cast<DamageType>(-1));
    // The laser is vertical when its first parameter comes out as 1: 1.7 does, while 0.9 becomes 0
    // and 2.0 stays 2, and both of those give a horizontal one.
    EXPECT_FALSE(Make<BallCollideDamageLaser>("CollideDamageLaser", {2.0f, 1, 7})->vertical());
    EXPECT_TRUE(Make<BallCollideDamageLaser>("CollideDamageLaser", {1.7f, 1, 7})->vertical());
    EXPECT_FALSE(Make<BallCollideDamageLaser>("CollideDamageLaser", {0.9f, 1, 7})->vertical());
    // The range is rounded down, so -0.5 becomes -1; dropping the fraction would give 0.
    EXPECT_EQ(Make<BallCollideDamageBomb>("CollideDamageBomb", {-0.5f, 1, 8})->range(), -1);
    // 2.9, 3.5 and 4.9 become 2, 3 and 4. The ratio 0.6 is a real fraction and is not one of the
    // whole values.
    auto* chain = Make<BallCollideDamageChain>("CollideDamageChain", {2.9f, 3.5f, 0.6f, 4.9f});
    EXPECT_EQ(chain->range(), 2);
    EXPECT_EQ(chain->targetCount(), 3);
    EXPECT_EQ(chain->damageType(), DamageType::Thunder);
    auto* copy = Make<BallCollideCopyRandomly>("CollideCopyRandomly", {8.9f, 0.25f, 30, 5.5f});
    EXPECT_EQ(copy->copyBallID(), 8);
    EXPECT_EQ(copy->damageType(), DamageType::Copy);
    EXPECT_EQ(Make<BallCollideAddBuff>("CollideAddBuff", {1.9f, 0.3f})->buffID(), 1);
}

TEST(BallComponentFactoryTest, EveryShippedComponentRowBuildsAndEveryKindNamesRowsThatExistWithOneMove) {
    // The rows read below come from these tables, so they have to be installed first.
    GeneratedTables::Install();
    for (BallComponentDataInfo* row : BallComponentDataInfo::GetAllInfo(1))
        EXPECT_NE(BallComponentFactory::CreateComponent(row->m_Type, row->m_Params), nullptr) << row->m_Id;
    for (BallDataInfo* kind : BallDataInfo::GetAllInfo(1)) {
        int moves = 0;
        for (int id : kind->m_Components) {
            const BallComponentDataInfo* row = BallComponentDataInfo::GetInfoById(id);
            // A fatal check, because the row is dereferenced on the next line. It fails when a
            // ball kind names a component id that has no row.
            ASSERT_NE(row, nullptr) << kind->m_Id;
            // Adds 1 when the built component is a BallMoveDirectly or derives from it. The
            // temporary owner lives until the end of the full expression, so the pointer is still
            // valid when it is compared with null.
            moves += dynamic_cast<BallMoveDirectly*>(
                         BallComponentFactory::CreateComponent(row->m_Type, row->m_Params).get()) != nullptr;
        }
        EXPECT_EQ(moves, 1) << "kind " << kind->m_Id << " is moved by exactly one component";
    }
}

// Two separate stores are checked, one keyed by group number and one by damage type. Writes add to
// what is there, so 0.5 and 0.25 in group 3 read 0.75, and a write to one group, field or type
// does not show up under another. ClearAll empties both stores.
TEST(BallSpecialAttributeTest, ValuesAreSumsPerGroupAndPerDamageTypeAndReadZeroUntilWritten) {
    BallSpecialAttribute attributes;
    EXPECT_EQ(attributes.GetAttribute(3, Field::DamageMultiply), 0);
    attributes.ModifyAttribute(3, Field::DamageMultiply, 0.5f);
    attributes.ModifyAttribute(3, Field::DamageMultiply, 0.25f);
    attributes.ModifyAttribute(4, Field::ComboMultiply, 1);
    EXPECT_FLOAT_EQ(attributes.GetAttribute(3, Field::DamageMultiply), 0.75f);
    EXPECT_EQ(attributes.GetAttribute(3, Field::ComboMultiply), 0);
    EXPECT_EQ(attributes.GetAttribute(4, Field::DamageMultiply), 0);
    attributes.ModifyAddAttribute(DamageType::Fire, Field::BombRangeIncrease, 0.1f);
    attributes.ModifyAddAttribute(DamageType::Fire, Field::BombRangeIncrease, 0.2f);
    EXPECT_NEAR(attributes.GetAddAttribute(DamageType::Fire, Field::BombRangeIncrease), 0.3f, 1e-6f);
    EXPECT_EQ(attributes.GetAddAttribute(DamageType::Water, Field::BombRangeIncrease), 0);
    attributes.ClearAll();
    EXPECT_EQ(attributes.GetAttribute(3, Field::DamageMultiply), 0);
    EXPECT_EQ(attributes.GetAddAttribute(DamageType::Fire, Field::BombRangeIncrease), 0);
}

}  // namespace
}  // namespace zumzum::test
