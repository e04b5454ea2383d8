/*
 * Checks the pooled battle effects: where they appear, how long they show and when an object is
 * built or reused. A test asks EffectSystem for an effect, finds the built objects by name under
 * the effects parent and runs frames past the show time. An effect whose time is over is switched
 * off and returns to its pool, so built and shown objects are counted separately. The system is
 * kept from one battle to the next, while the parent and its children belong to a single battle.
 */
#include <string>
#include <vector>

#include "battle/board/GameData.h"
#include "battle/effects/EffectSystem.h"
#include "battle/effects/ThunderLine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"

namespace zumzum::test {
namespace {

class EffectSystemTest : public EngineTest {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        effects = EffectSystem::Instance();
        EnterBattle();
    }
    void TearDown() override {
        // Time scale and monster height are global, so they are put back for the tests that
        // follow.
        engine::Time::SetTimeScale(1);
        GameData::monsterHeight = 0;
        EngineTest::TearDown();
    }
    /// A new battle scene: the effects parent sits at (100, 200).
    void EnterBattle() {
        parent = engine::GameObject::CreateWith<engine::RectTransform>("effects")->transform();
        // The parent is off the origin so that world and local positions differ in the checks.
        parent->SetPosition({100, 200, 0});
        effects->EffectParent = parent;
    }
    void LeaveBattle() {
        // The pools are cleared before their objects are destroyed, and the frame lets the
        // destruction take effect. EnterBattle has to follow before Built or ShownCount is used,
        // as parent points to a destroyed object until then.
        effects->ClearOnExitScene();
        engine::Object::Destroy(parent->gameObject());
        Frames(1);
    }
    /// The objects of that template under the parent, shown or not.
    std::vector<engine::GameObject*> Built(std::string_view templateName) const {
        std::vector<engine::GameObject*> built;
        for (int k = 0; k < parent->childCount(); ++k)
            if (parent->GetChild(k)->gameObject()->name().starts_with(templateName))
                built.push_back(parent->GetChild(k)->gameObject());
        return built;
    }
    int ShownCount(std::string_view templateName) const {
        int shown = 0;
        for (engine::GameObject* go : Built(templateName))
            shown += go->activeSelf() ? 1 : 0;
        return shown;
    }
    /// Past an effect's 0.3 s.
    static void PastEffect() { Frames(24); }

    EffectSystem* effects = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(EffectSystemTest, HitsInQuickSuccessionBuildObjectsUntilTwoAreFreeThenReuseOne) {
    effects->PlayerHitEffect(DamageType::Fire, {10, 20, 5});
    effects->PlayerHitEffect(DamageType::Fire, {30, 40, 0});
    // The first object is still showing and nothing is free, so the second hit builds another.
    ASSERT_EQ(Built("Effect_Fire_Hit").size(), 2u);
    EXPECT_EQ(ShownCount("Effect_Fire_Hit"), 2);
    // The depth of 5 passed in is dropped; the effect lies at z 0.
    EXPECT_EQ(Built("Effect_Fire_Hit")[0]->transform()->position(), (engine::Vector3{10, 20, 0}));
    PastEffect();
    EXPECT_EQ(ShownCount("Effect_Fire_Hit"), 0);
    EXPECT_EQ(effects->effectHitDict[DamageType::Fire].size(), 2);

    effects->PlayerHitEffect(DamageType::Fire, {0, 0, 0});
    EXPECT_EQ(Built("Effect_Fire_Hit").size(), 2u) << "one of the two free objects is reused";
    effects->PlayerHitEffect(DamageType::Fire, {0, 0, 0});
    EXPECT_EQ(Built("Effect_Fire_Hit").size(), 3u) << "the last free object stays in the pool";
}

TEST_F(EffectSystemTest, EachKindPlacesItsEffectAndHidesItAfterItsTime) {
    GameData::monsterHeight = 80;
    effects->ShowLightEffect(eEffectType::LightVertcial, {300, 400}, {1.5f, 1.5f});
    effects->ShowBuffDamageEffect(DamageType::Water, {50, 60});
    effects->ShowThunderEffect({{1, 2}, {3, 4}, {5, 6}});
    effects->ShowMonsterHealthHpEffect({300, 400});

    engine::GameObject* beam = Built("Effect_LightVertcial").at(0);
    EXPECT_EQ(beam->transform()->position(), (engine::Vector3{300, 400, 0}));
    EXPECT_EQ(beam->transform()->localScale(), (engine::Vector3{1.5f, 1.5f, 0}));
    EXPECT_EQ(Built("Effect_Water_BuffDamage").at(0)->transform()->position(), (engine::Vector3{50, 60, 0}));
    const auto* line = Built("Effect_Thunder").at(0)->GetComponent<ThunderLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points, (std::vector<engine::Vector3>{{1, 2, 0}, {3, 4, 0}, {5, 6, 0}}));
    const engine::Mesh band = line->LocalMesh();
    // Two stretches of two triangles with three indices each make 12.
    EXPECT_EQ(band.indices.size(), 12u) << "a band along each of the two stretches";
    // The mesh is in the line's own space, so the world points are converted before the
    // comparison.
    const engine::Vector3 start = line->transform()->InverseTransformPoint({1, 2, 0});
    const engine::Vector3 end = line->transform()->InverseTransformPoint({5, 6, 0});
    // The three points lie on one straight line, so the middle of the band's bounds is the
    // midpoint between its ends.
    EXPECT_NEAR(band.Bounds().center().x, (start.x + end.x) / 2, 1e-3f) << "drawn where the chain runs";
    EXPECT_NEAR(band.Bounds().center().y, (start.y + end.y) / 2, 1e-3f);
    engine::GameObject* glow = Built("Effect_Health_Front").at(0);
    // In the parent's space (300, 400) is (200, 200), and the glow sits half the monster height of
    // 80 lower: 200 - 40 = 160.
    EXPECT_EQ(glow->transform()->localPosition(), (engine::Vector3{200, 160, 0}));

    PastEffect();
    // 24 frames are 0.4 s at 60 a second, past the 0.3 s of the others; the next 24 bring it to
    // 0.8 s, past the glow's time too.
    EXPECT_EQ(ShownCount("Effect_"), 1) << "the heal glow shows 0.6 s";
    Frames(24);
    EXPECT_EQ(ShownCount("Effect_"), 0);
    // The hit pool keeps its last free object and builds a new one; this pool hands the last one
    // out.
    effects->ShowMonsterHealthHpEffect({0, 0});
    EXPECT_EQ(Built("Effect_Health_Front").size(), 1u) << "the heal glow's pool is used down to its last";
}

TEST_F(EffectSystemTest, ADamageTypeWithoutATemplateShowsNothing) {
    EXPECT_NO_THROW(effects->PlayerHitEffect(DamageType::Copy, {0, 0, 0}));
    EXPECT_NO_THROW(effects->ShowBuffDamageEffect(DamageType::Elasticity, {0, 0}));
    EXPECT_EQ(parent->childCount(), 0);
    // Frames run on past the show time, so a hide step waiting for a missing object would show up
    // here.
    PastEffect();
}

TEST_F(EffectSystemTest, EffectsStayWhileTheGameIsPaused) {
    effects->ShowLightEffect(eEffectType::Shock, {0, 0}, {1, 1});
    engine::Time::SetTimeScale(0);
    // 60 frames are far beyond 0.3 s, but at a time scale of 0 the effect's time stands still.
    Frames(60);
    EXPECT_EQ(ShownCount("Effect_Shock"), 1);
    engine::Time::SetTimeScale(1);
    PastEffect();
    EXPECT_EQ(ShownCount("Effect_Shock"), 0);
}

TEST_F(EffectSystemTest, AfterLeavingABattleTheNextBuildsNewObjectsAndOldTimersPoolNothing) {
    effects->PlayerHitEffect(DamageType::Common, {0, 0, 0});
    effects->PlayerHitEffect(DamageType::Common, {0, 0, 0});
    PastEffect();
    effects->PlayerHitEffect(DamageType::Common, {0, 0, 0});  // still showing when the battle ends
    LeaveBattle();
    EnterBattle();
    // The timer left from the old battle runs out here. It must not put its destroyed object into
    // the pool, or the next hit could take it.
    PastEffect();
    EXPECT_EQ(effects->effectHitDict[DamageType::Common].size(), 0);
    effects->PlayerHitEffect(DamageType::Common, {0, 0, 0});
    EXPECT_EQ(Built("Effect_Common_Hit").size(), 1u);
}

}  // namespace
}  // namespace zumzum::test
