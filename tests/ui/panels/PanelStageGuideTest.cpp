// The stage tutorial through its template and the shipped table: one step per tap, the spotlight's size,
// place and shrink, the guide animation step, and the end of the first-launch mode at the table's last row.
#include "ui/panels/PanelStageGuide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "data/player/LocalData.h"
#include "engine/ui/Text.h"
#include "foundation/events/GEM.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"

namespace zumzum::test {
namespace {

// Opens the tutorial with rows of the shipped table and reads the result from the scene by object
// path, as the screen shows it. A panel gets a list of steps, shows the first at once, and each
// tap moves on to the next or removes the panel after the last. Two effects belong to showing a
// step and not to the tap that leaves it: the animation step posts its event and closes the panel,
// and the table's last row ends the first-launch mode.
constexpr const char* kPanel = "Canvas/Overlay/PanelStageGuide";

class PanelStageGuideTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GEM::Hook(true, GameEventEnum::ShowGuideAnim, GuideAnim());
    }
    void TearDown() override {
        // The callback points at this fixture, which is destroyed after the test, so it must not
        // stay on the bus.
        GEM::Hook(false, GameEventEnum::ShowGuideAnim, GuideAnim());
        UiFixture::TearDown();
    }
    // Builds the callback anew on each call. Unhooking relies on the same method and object making
    // a match for the one hooked in SetUp.
    engine::Callback<void()> GuideAnim() {
        return engine::Callback<void()>::bind<&PanelStageGuideTest::OnGuideAnim>(this);
    }
    void OnGuideAnim() { ++guideAnims; }

    static PanelStageGuide* Open(std::vector<StageGuideInfo*> steps) {
        PanelStageGuide* panel = PanelStageGuide::Create();
        // An ASSERT cannot be used in a function that returns a value, so a null panel is reported
        // here and handed back for the caller to stop on.
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) panel->SetInit(std::move(steps));
        return panel;
    }
    static std::string Tip() {
        const auto* text = UiDriver::Find<engine::Text>(std::string(kPanel) + "/Tips/Box/Text");
        // A missing text gives a readable mismatch in the caller's comparison instead of a crash.
        return text == nullptr ? "<no tip>" : text->text();
    }
    static engine::RectTransform* Spotlight() {
        return UiDriver::Find<engine::RectTransform>(std::string(kPanel) + "/Mask");
    }
    static void TapAnywhere() { UiDriver::TapAt({40, 40}); }
    static engine::Vector2 At(const engine::Transform& t) {
        return {t.localPosition().x, t.localPosition().y};
    }

    int guideAnims = 0;
};

TEST_F(PanelStageGuideTest, TheLayersOfTheTableHoldTheirStepsInTableOrder) {
    struct Case {
        int layersSpawned;
        std::vector<int> ids;
    } cases[] = {{0, {}}, {1, {1, 2, 3}}, {2, {4}}, {3, {5}}, {4, {6}}, {5, {}}};
    // Layer 1 holds three steps, layers 2 to 4 one each; 0 and 5 lie outside the guided layers and
    // give an empty list.
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (const StageGuideInfo* row : PanelStageGuide::StepsAt(c.layersSpawned))
            ids.push_back(row->m_Id);
        EXPECT_EQ(ids, c.ids) << "layers spawned " << c.layersSpawned;
    }
}

TEST_F(PanelStageGuideTest, EachTapShowsTheNextStepUntilTheGuideAnimationStepClosesThePanel) {
    const std::vector<StageGuideInfo*> steps = PanelStageGuide::StepsAt(1);
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_NE(Open(steps), nullptr);
    EXPECT_EQ(Tip(), steps[0]->m_des);
    engine::RectTransform* mask = Spotlight();
    ASSERT_NE(mask, nullptr);
    // The row's radius is used as it stands for both width and height, not doubled.
    EXPECT_EQ(mask->sizeDelta(), (engine::Vector2{steps[0]->m_pointRadius, steps[0]->m_pointRadius}));
    EXPECT_EQ(At(*mask), steps[0]->m_pointPos);
    EXPECT_EQ(At(*engine::GameObject::Find(std::string(kPanel) + "/Tips")->transform()),
              steps[0]->m_pointPos);
    EXPECT_FLOAT_EQ(mask->localScale().x, PanelStageGuide::kSpotlightStartScale);
    // Just past the 0.5 s of the shrink.
    Step(11);
    EXPECT_FLOAT_EQ(mask->localScale().x, 1) << "shrunk in 0.5 s";

    TapAnywhere();
    EXPECT_EQ(Tip(), steps[1]->m_des);
    EXPECT_EQ(mask->sizeDelta().x, steps[1]->m_pointRadius);
    EXPECT_EQ(guideAnims, 0);

    // The first of these taps shows the third step, which posts and closes by itself. The second
    // falls in the same frame, before the panel is gone, and must not post again.
    UiDriver::TapAt({40, 40});
    UiDriver::TapAt({40, 40});
    EXPECT_EQ(guideAnims, 1) << "the animation step posts once, a tap in its frame included";
    EXPECT_EQ(engine::GameObject::Find(kPanel), nullptr) << "gone by the next frame";
    EXPECT_TRUE(LocalData::isLaucherEntryLevel()) << "not the table's last step";
}

TEST_F(PanelStageGuideTest, ATapAfterTheLastStepOfTheListRemovesThePanel) {
    ASSERT_NE(Open(PanelStageGuide::StepsAt(2)), nullptr);
    EXPECT_NE(engine::GameObject::Find(kPanel), nullptr);
    TapAnywhere();
    EXPECT_EQ(engine::GameObject::Find(kPanel), nullptr);
    EXPECT_EQ(guideAnims, 0);
}

TEST_F(PanelStageGuideTest, TheTablesLastRowEndsTheFirstLaunchModeWhenShownNotARowNumberedLikeTheCount) {
    std::vector<StageGuideInfo*> all = StageGuideInfo::GetAllInfo(1);
    ASSERT_GE(all.size(), 2u);
    StageGuideInfo& first = *all.front();
    const int firstId = first.m_Id;
    // In a table of six rows the first one now poses as number 6. A check that compared the id
    // with the row count would end the mode here.
    first.m_Id = static_cast<int>(all.size());  // numbered like the row count, yet not the last row
    ASSERT_NE(Open({&first}), nullptr);
    // The row belongs to the shared table, so its id goes back at once. The step has already been
    // shown, and with it the check for the last row is done.
    first.m_Id = firstId;
    EXPECT_TRUE(LocalData::isLaucherEntryLevel());
    TapAnywhere();

    ASSERT_NE(Open({all.back()}), nullptr);
    EXPECT_FALSE(LocalData::isLaucherEntryLevel()) << "cleared on showing, before any tap";
}

TEST_F(PanelStageGuideTest, AStepOnTheAvatarCentresTheSpotlightAboveItWhereverItStands) {
    auto* scene = UiDriver::AddRect(canvas, "GameScene", {1080, 1920});
    scene->gameObject()->AddComponent<GameCtrl>();
    // The parent sits 560 below the centre, so the spotlight is right only if this offset is added
    // to the avatar's own position.
    auto* parent = UiDriver::AddRect(scene, "playerParent", {0, 0}, {0, -560});
    auto* avatar = UiDriver::AddWidget<PlayerCtrl>(parent, "Player", {100, 100});
    StageGuideInfo* onAvatar = PanelStageGuide::StepsAt(3).front();
    ASSERT_EQ(onAvatar->m_specialType, 1);
    // One place on each side of the centre, so a fixed or mirrored position would fail.
    for (float x : {120.0f, -300.0f}) {
        avatar->transform()->SetLocalPosition({x, 0, 0});
        PanelStageGuide* panel = Open({onAvatar});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(At(*Spotlight()), (engine::Vector2{x, -560 + PanelStageGuide::kAvatarLift})) << x;
        // The spotlight is found by path, so the old panel has to be gone before the next one
        // opens under the same name.
        engine::Object::Destroy(panel->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace zumzum::test
