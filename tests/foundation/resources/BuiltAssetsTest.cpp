// The shipped assets as the build step indexed them: the load-mode settings and one sample of each kind.
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "foundation/resources/LoadManager.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// The base set-up runs first, so the default root chosen afterwards is the one in force during the
// tests.
class BuiltAssetsTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    }
};

TEST_F(BuiltAssetsTest, TheLoadModeSettingsHaveNoServerAddress) {
    // ASSERT stops the test here, because the next check dereferences the settings; the root is
    // printed to show where they were looked for.
    ASSERT_NE(ResourceLoadType::i(), nullptr) << engine::ResourceStore::DefaultRoot();
    EXPECT_EQ(ResourceLoadType::i()->AndroidURL, "");
}

TEST_F(BuiltAssetsTest, EverySampleLoadsAsItsKind) {
    // Opened before the first load, so the check at the end covers each load in between.
    LogCapture log;
    engine::GameObject* copy = LoadManager::Load("SampleTemplate");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->transform()->Find("Child"), nullptr);
    ASSERT_NE(LoadManager::LoadSprite("SamplePicture"), nullptr);
    EXPECT_EQ(LoadManager::LoadSprite("SamplePicture")->picture,
              "Res/Sprite/Sprite_Samples/SamplePicture.ppm");
    ASSERT_NE(LoadManager::LoadSprite("SampleIconB"), nullptr);
    EXPECT_EQ(LoadManager::LoadSprite("SampleIconB")->rect->x, 2);
    EXPECT_EQ(LoadManager::LoadString("SampleText"), "A sample text asset.\n");
    ASSERT_NE(LoadManager::LoadAnimationClip("SampleClip"), nullptr);
    EXPECT_EQ(LoadManager::LoadAnimationClip("SampleClip")->events().at(0).functionName, "OnSample");
    ASSERT_NE(LoadManager::LoadMaterial("UI_Gray"), nullptr);
    EXPECT_TRUE(LoadManager::LoadMaterial("UI_Gray")->HasFlag("grey"));
    EXPECT_TRUE(LoadManager::LoadMaterial("Oguiliuguang")->HasFlag("flowingLight"));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

TEST_F(BuiltAssetsTest, EveryIdOfTheIndexLoadsWithoutAFailure) {
    // Looks an id up before the capture opens, which keeps whatever that first lookup logs out of
    // the result.
    ASSERT_NE(ResourceInfo::GetId("UI_Gray"), nullptr);
    LogCapture log;
    LoadManager::AddAllAsset();
    // Equal sizes show that each id got a record, but a failed load can leave a cached record too,
    // so the empty log is needed as well.
    EXPECT_EQ(LoadManager::Instance()->datas.size(), ResourceInfo::ListDic.size());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

}  // namespace
}  // namespace zumzum::test
