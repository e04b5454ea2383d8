/*
 * Plays animations of a small test skeleton through animalTools and records the events it reports.
 * The fixture's subclass overrides the two event callbacks, so a test can compare the exact
 * sequence heard after a number of 0.25 s frames. A single play ends by hiding the object and
 * forgetting the animation's name, whereas a loop carries on after its first end. Repeating a
 * request that is already running has no effect unless the loop flag differs.
 */
#include "battle/visual/animalTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectSkeleton.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

/// Records what the player hears of its animations.
class RecordingAnimal : public animalTools {
  public:
    std::vector<std::string> heard;

    void showPlayingEvent(engine::TrackEntry& entry, const engine::AnimationEvent& event) override {
        heard.push_back(entry.Animation().name() + ":" + event.functionName);
    }
    void showPlayEndEvent(engine::TrackEntry& entry) override {
        heard.push_back(entry.Animation().name() + ":end");
        // The end is recorded first and then passed on, so that the base class still does its own
        // work for it.
        animalTools::showPlayEndEvent(entry);
    }
};

class animalToolsTest : public test::EngineTest {
  protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Animal");
        player = go->AddComponent<RecordingAnimal>();
        player->animal = test::AddEffectGraphic("skeleton", go->transform(), false);
    }
    std::string Playing() const {
        const engine::TrackEntry* entry = player->animal->AnimationState()->GetCurrent(0);
        // An empty track yields an empty name, so a failed comparison reports text instead of
        // crashing on null.
        return entry == nullptr ? "" : entry->Animation().name();
    }

    RecordingAnimal* player = nullptr;
};

TEST_F(animalToolsTest, APlayOnceReportsItsEventsAndEndThenHidesTheObject) {
    player->showPlay("attack", false, 42, 1);
    EXPECT_TRUE(player->animal->gameObject()->activeSelf());
    EXPECT_EQ(Playing(), "attack");
    EXPECT_EQ(player->animal->startingAnimation, "attack");
    // The cast throws unless the stored value is exactly an int, so this checks the type as well
    // as the number.
    EXPECT_EQ(std::any_cast<int>(player->data), 42);
    Frames(2, kFrame);
    EXPECT_EQ(player->heard, (std::vector<std::string>{"attack:hit"}));
    Frames(1, kFrame);
    EXPECT_EQ(player->heard, (std::vector<std::string>{"attack:hit", "attack:end"}));
    EXPECT_FALSE(player->gameObject()->activeSelf());
    // A name left in place would count as already playing, and the second showPlay below would be
    // skipped.
    EXPECT_EQ(player->animal->startingAnimation, "") << "forgotten, so it plays again next time";

    player->showPlay("attack", false, {}, 1);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    Frames(3, kFrame);
    // Two plays give two entries each. Had the first play's handlers stayed on, the second would
    // report everything twice and the total would be 6.
    EXPECT_EQ(player->heard.size(), 4u) << "handlers added once per play, not piled up";
}

TEST_F(animalToolsTest, ALoopKeepsPlayingAndTheTimeScaleApplies) {
    player->showPlay("combo", true, {}, 2);
    EXPECT_FLOAT_EQ(player->animal->timeScale, 2);
    // At time scale 2 a frame of 0.25 s advances the animation by 0.5 s, exactly one round.
    Frames(1, kFrame);
    EXPECT_EQ(player->heard, (std::vector<std::string>{"combo:end"})) << "0.5 s of a 0.5 s loop";
    EXPECT_TRUE(player->gameObject()->activeSelf());
    // Four more rounds pass here without another entry, because the handlers are removed at the
    // first end while the loop itself goes on.
    Frames(4, kFrame);
    EXPECT_EQ(player->heard.size(), 1u) << "the handlers went with the first end";
    EXPECT_EQ(Playing(), "combo");
}

TEST_F(animalToolsTest, TheSameAnimationAndLoopFlagDoNotRestart) {
    player->showPlay("daiji", true, {}, 1);
    Frames(1, kFrame);
    const engine::TrackEntry* idle = player->animal->AnimationState()->GetCurrent(0);
    player->showPlay("daiji", true, {}, 1);
    EXPECT_EQ(player->animal->AnimationState()->GetCurrent(0), idle);
    // The pointer alone could match if a restart reused the entry; a track time of 0.25 s shows
    // that it really went on.
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.25f);
    EXPECT_EQ(player->currPlayName, "daiji");
    EXPECT_TRUE(player->currLoop);
    Frames(4, kFrame);
    EXPECT_TRUE(player->heard.empty()) << "idle adds no handlers";
    player->showPlay("daiji", false, {}, 1);
    const engine::TrackEntry* again = player->animal->AnimationState()->GetCurrent(0);
    EXPECT_FALSE(again->Loop()) << "another loop flag restarts";
    EXPECT_FLOAT_EQ(again->TrackTime(), 0);
}

TEST_F(animalToolsTest, SkinAndBonePoints) {
    player->showPlay("daiji", true, {}, 1);
    player->animal->transform()->SetLocalScale({2, -1, 1});
    // The point includes the object's scale: an unscaled (50, -25) under a scale of (2, -1) comes
    // out as (100, 25).
    EXPECT_EQ(player->getBonePoint("hand"), engine::Vector3(100, 25, 0));
    EXPECT_EQ(player->getBonePoint("tail"), engine::Vector3(0, 0, 0));
    player->setSkinName("red");
    EXPECT_EQ(player->animal->CurrentSprite(), "effect_red");
}

TEST_F(animalToolsTest, WithoutSkeletonDataNothingPlays) {
    test::LogCapture log;
    player->animal->skeletonDataAsset = nullptr;
    // The forced initialisation rebuilds the animation from the asset just cleared. The calls that
    // follow must cope with missing data: the bone lookup gives the zero vector and no event is
    // heard.
    player->animal->Initialize(true);
    player->showPlay("attack", false, {}, 1);
    EXPECT_EQ(player->getBonePoint("hand"), engine::Vector3(0, 0, 0));
    Frames(2, kFrame);
    EXPECT_TRUE(player->heard.empty());
    EXPECT_TRUE(log.Contains("has no skeleton data"));
}

}  // namespace
}  // namespace zumzum
