// The settings objects the application ships: each loads from the built assets as its class, with the
// values the game is tuned with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SettingsFixture.h"
#include "data/settings/ApplyServiceSettings.h"
#include "data/settings/GameSceneConfig.h"
#include "foundation/resources/ResourceInfo.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

class ShippedSettings : public SettingsTest {
  protected:
    // The base set-up has to run first: it prepares the tests' own resource world, and only then
    // is the root moved to the shipped assets.
    void SetUp() override {
        SettingsTest::SetUp();
        UseShippedAssets();
    }
};

// All twelve objects are looked up in the index here, but only the five without a test of their
// own are also loaded. The tests below load the other seven.
TEST_F(ShippedSettings, EverySettingsObjectIsIndexedAndLoadsAsItsClassWithoutAComplaint) {
    LogCapture log;
    for (const char* id : {"ConfigOther", "ConfigLayout", "ConfigCurve", "ConfigTime", "ConfigDev",
                           "GameSceneConfig", "ConfigUrbix", "ConfigString", "ConfigColor", "ConfigMaterial",
                           "ConfigSpeed", "AppConfigDataOther"}) {
        std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->type, "Datalith") << id;
    }
    EXPECT_NE(ConfigString::i(), nullptr);
    EXPECT_NE(ConfigColor::i(), nullptr);
    EXPECT_NE(ConfigMaterial::i(), nullptr);
    EXPECT_NE(ConfigSpeed::i(), nullptr);
    ASSERT_NE(AppConfigDataOther::i(), nullptr);
    EXPECT_EQ(AppConfigDataOther::i()->CloseStart, 1.0f);
    EXPECT_EQ(AppConfigDataOther::i()->CloseDur, 0.6f);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// Exact values on purpose: retuning one of these in the assets has to be matched here.
TEST_F(ShippedSettings, TheGeneralRulesLayoutTimesAndDeveloperSwitches) {
    ASSERT_NE(ConfigOther::i(), nullptr);
    EXPECT_EQ(ConfigOther::i()->m_ATK, 100);
    EXPECT_EQ(ConfigOther::i()->m_HP, 1000);
    EXPECT_EQ(ConfigOther::i()->m_PowerMax, 30);
    EXPECT_EQ(ConfigOther::i()->m_PowerRecover, 600);

    ASSERT_NE(ConfigLayout::i(), nullptr);
    EXPECT_EQ(ConfigLayout::i()->m_talentHeight, 300);
    EXPECT_EQ(ConfigLayout::i()->m_talentOffset, 5400);
    EXPECT_EQ(ConfigLayout::i()->home, 5400);
    EXPECT_EQ(ConfigLayout::i()->homeoffset, 200);

    ASSERT_NE(ConfigTime::i(), nullptr);
    EXPECT_FLOAT_EQ(ConfigTime::i()->m_stay, 0.3f);
    EXPECT_FLOAT_EQ(ConfigTime::i()->m_fly, 0.6f);

    ASSERT_NE(ConfigDev::i(), nullptr);
    EXPECT_FALSE(ConfigDev::i()->IsClear) << "a shipped build must never wipe a player's data";
}

TEST_F(ShippedSettings, TheEasingCurvesStartAtRestAndEaseToTheEndOrLoopBackToTheStart) {
    const ConfigCurve* curves = ConfigCurve::i();
    ASSERT_NE(curves, nullptr);
    struct Shape {
        const char* name;
        // A reference into the loaded object, which ConfigCurve keeps in its Instance, so it stays
        // valid throughout the test.
        const engine::AnimationCurve& curve;
        float end;
    };
    // Easing curves run from 0 to 1 without overshoot; looping ones come back to 0 so a loop has no jump.
    const Shape shapes[] = {{"m_00", curves->m_00, 0},
                            {"m_01", curves->m_01, 1},
                            {"m_02", curves->m_02, 1},
                            {"m_03", curves->m_03, 1},
                            {"m_Box", curves->m_Box, 0},
                            {"m_Fly01", curves->m_Fly01, 1},
                            {"m_CombineRot", curves->m_CombineRot, 0}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_FLOAT_EQ(shape.curve.Evaluate(0), 0);
        EXPECT_FLOAT_EQ(shape.curve.Evaluate(1), shape.end);
        float previous = 0;
        // Samples the curve at 0.01, 0.02 and so on up to 1.00; step 50, for example, reads it at
        // 0.5.
        for (int step = 1; step <= 100; ++step) {
            float value = shape.curve.Evaluate(static_cast<float>(step) / 100);
            // The bound applies to both signs, so a looping curve may dip below 0 but not below
            // -1. The small margin absorbs float rounding.
            EXPECT_LE(std::abs(value), 1.0f + 1e-5f) << "at " << step;
            // Only curves that end at 1 must never fall back between samples. Looping ones have to
            // come down again to reach 0, so the check would wrongly refuse them.
            if (shape.end == 1) {
                EXPECT_GE(value, previous - 1e-6f) << "at " << step;
            }
            previous = value;
        }
    }
}

TEST_F(ShippedSettings, TheBattleTuningHoldsUsableValues) {
    std::shared_ptr<GameSceneConfig> tuning = GameSceneConfig::Load();
    ASSERT_NE(tuning, nullptr);
    // Speeds divide distances into move times, and the reels need the offered skill plus others.
    for (float speed : {tuning->monsterBulletMoveSpeed, tuning->buttomAtkMoveSpeed, tuning->ballMoveSpeed,
                        tuning->dropFlySpeed, tuning->PlayerMoveSpeed})
        EXPECT_GT(speed, 0);
    EXPECT_GT(tuning->ballShootInterval, 0);
    EXPECT_GT(tuning->resurgenceCountDownTime, 0);
    EXPECT_GE(tuning->SkillScrollCount, 2);
    // The highlight value has to lie above 0 and may be at most 1.
    EXPECT_GT(tuning->monsterHitHighLightValue, 0);
    EXPECT_LE(tuning->monsterHitHighLightValue, 1);
    // Each pair is a range with its lower end in x and its upper end in y. Equal ends are allowed
    // and leave no spread.
    EXPECT_LE(tuning->damageTextXRandomPos.x, tuning->damageTextXRandomPos.y);
    EXPECT_LE(tuning->damageTextYRandomPos.x, tuning->damageTextYRandomPos.y);
}

TEST_F(ShippedSettings, TheOnlineServiceSettingsUseTheProductionSetAndCarryAUsableKey) {
    const ConfigUrbix* urbix = ConfigUrbix::i();
    ASSERT_NE(urbix, nullptr);
    EXPECT_EQ(urbix->urlType, UrbixUrl::http_remote_server);
    EXPECT_EQ(urbix->gameName, "Brickwane");
    EXPECT_EQ(urbix->code, 2);
    // Both bases are checked, although only the remote one is chosen. The endpoints append their
    // path directly, so a base without its final slash would run the port and the path together.
    for (const std::string& base : {urbix->http_local_server, urbix->http_remote_server}) {
        EXPECT_TRUE(base.starts_with("http://")) << base;
        EXPECT_NE(base.find(":8080/"), std::string::npos) << base;
        EXPECT_TRUE(base.ends_with("/")) << base;
    }
    EXPECT_EQ(urbix->WebConfig(),
              urbix->http_remote_server +
                  "SerConfig/getSerConfigByName?CName={0}&region=&chaanel=&GameName=Brickwane");
    EXPECT_EQ(urbix->gameServerUrl, "") << "no game server is configured: the clock sends no request";
    LogCapture log;
    // A key of the wrong length or kind would make this return false, so success shows that the
    // shipped key is accepted. The empty game server address must not count as a fault or leave a
    // log line.
    EXPECT_TRUE(ApplyServiceSettings());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ShippedSettings, TheDeveloperSwitchesLoadInPackModeWithNoPackHeld) {
    // No pack is registered, so in this mode the ordinary settings cannot be found. ConfigDev
    // still loads, because it is read from the built-in resources whatever the mode.
    ResourceLoadType::m_type = LoadMode::Crateon;
    EXPECT_EQ(ConfigOther::i(), nullptr) << "no pack carries it";
    ASSERT_NE(ConfigDev::i(), nullptr);
    EXPECT_FALSE(ConfigDev::i()->IsClear);
}

}  // namespace
}  // namespace zumzum::test
