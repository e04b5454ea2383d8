// The loader in pack mode: folder index objects and assets come from the packs the update scene holds,
// found by names that ignore case; the index itself still comes from the built-in resources.
#include <gtest/gtest.h>

#include "StandardTree.h"
#include "engine/assets/AssetName.h"
#include "foundation/resources/LoadManager.h"
#include "support/LogCapture.h"
#include "support/ZipBuilder.h"

namespace zumzum::test {
namespace {

// Throws when the pack does not open, so a faulty fixture shows up here and not as a failed lookup
// later. The opened pack is then moved into the shared holder.
std::shared_ptr<LoadedPack> OpenPack(const ZipBuilder& zip, const std::string& label) {
    std::unique_ptr<engine::AssetPack> pack = engine::AssetPack::Open(zip.Build(), label);
    if (!pack) throw std::runtime_error("fixture pack did not open");
    return std::make_shared<LoadedPack>(std::move(pack));
}

class LoadManagerPackTest : public ResourceTest {
  protected:
    // Writes just the index rows and then switches to pack mode; the assets a test needs are put
    // into packs by the test itself.
    void SetUp() override {
        ResourceTest::SetUp();
        WriteIndex(kStandardRows);
        ResourceLoadType::m_type = LoadMode::Crateon;
    }
    // Stands in for the update scene by entering the pack in the registry under its id, replacing
    // any earlier entry for that id.
    static void Hold(const std::string& packId, std::shared_ptr<LoadedPack> pack) {
        PackRegistry::m_Lists[packId] = HotUpdateResource{.id = packId, .ab = std::move(pack)};
    }
    // The folder object names the atlas description in a different case from the entry stored in
    // the archive, so loading it depends on a search that ignores case.
    static std::shared_ptr<LoadedPack> AtlasPack() {
        return OpenPack(
            ZipBuilder()
                .Add("AbIndex/SpriteAtlas_Vorn_UI.json",
                     FolderIndexJson("ResourceSpriteAtlas", "SpriteAtlas_Vorn_UI", {"SpriteAtlas_Vorn_UI"},
                                     "spriteAtlas", {"atlas/spriteatlas_vorn_ui.SPRITEATLAS"}))
                .Add("Atlas/SpriteAtlas_Vorn_UI.spriteatlas", kAtlasDescription)
                .Add("Atlas/Vorn_UI.png", "atlas picture bytes", true),
            "spriteatlas_vorn_ui");
    }
    // Keeps the texts in the order logged, so comparing the lists also checks the order of the
    // steps.
    static std::vector<std::string> Texts(const LogCapture& log) {
        std::vector<std::string> texts;
        for (const LoggedLine& line : log.lines)
            texts.push_back(line.text);
        return texts;
    }
};

TEST_F(LoadManagerPackTest, AnAtlasPictureFailsItsOwnLookupThenComesThroughItsAtlas) {
    Hold("spriteatlas_vorn_ui", AtlasPack());
    LogCapture log;
    // The id first gets a record of its own, which logs a fill line and then a failure; the loader
    // then fills the atlas record and takes the picture from it. That makes three lines. The name
    // comes back as the description spells it, not as it was asked for.
    auto picture = LoadManager::LoadSprite("btn_blue");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "Btn_Blue");
    // Named beside the description as the folder object names it; pack paths ignore case.
    EXPECT_TRUE(engine::AssetName::SameIgnoringCase(picture->picture, "Atlas/Vorn_UI.png"))
        << picture->picture;
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"协程热更新资源    =    btn_blue", "加载 id = btn_blue 失败",
                                        "协程热更新资源    =    SpriteAtlas_Vorn_UI"}));
    // The picture's own record stays cached after its failure: it has the folder object but no
    // atlas.
    const LoadVo& own = *LoadManager::Instance()->datas.at("btn_blue");
    EXPECT_NE(own._target, nullptr) << "the pack's folder object is kept";
    EXPECT_EQ(own._SpriteAtlas, nullptr);

    log.lines.clear();
    EXPECT_NE(LoadManager::LoadSprite("btn_blue"), nullptr);
    // Another picture of the same atlas needs no new load, because the atlas record already
    // exists.
    EXPECT_NE(LoadManager::LoadSpriteAtlas("SpriteAtlas_Vorn_UI", "btn_red"), nullptr);
    EXPECT_TRUE(log.lines.empty()) << "both records are cached";
}

TEST_F(LoadManagerPackTest, AssetsAreFoundByNamesInAnotherCase) {
    // One folder object lies at the root of its pack and the other under AbIndex, and both are
    // found. The asset paths they name differ in case from the stored entries.
    Hold("stamplets_panel",
         OpenPack(ZipBuilder()
                      .Add("stamplets_panel.json",
                           FolderIndexJson("ResourceStamplets", "Stamplets_Panel", {"PanelHome"}, "stamplets",
                                           {"PANEL/panelhome.json"}))
                      .Add("Panel/PanelHome.json", R"({"name": "PanelHome"})"),
                  "stamplets_panel"));
    Hold(
        "datalith",
        OpenPack(
            ZipBuilder()
                .Add("AbIndex/Datalith.json", FolderIndexJson("ResourceDatalith", "Datalith", {"ConfigOther"},
                                                              "datalith", {"data/configother.json"}))
                .Add("Data/ConfigOther.json", R"({"type": "ResourceTestRecord", "fields": {"value": 9}})"),
            "datalith"));
    engine::GameObject* panel = LoadManager::Load("PanelHome");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "PanelHome");
    // The cast gives null for a record of another type, so the next check covers the type as well
    // as the load.
    auto record = std::dynamic_pointer_cast<ResourceTestRecord>(LoadManager::LoadDatalit("ConfigOther"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value, 9);
}

TEST_F(LoadManagerPackTest, APackNotHeldLoadsNothingForTheRestOfTheRun) {
    // Two forms of absence are tried: sprite_bg is listed without an open pack, and the pack of
    // ConfigOther is not listed at all. Each logs its fill line but no failure line.
    PackRegistry::m_Lists["sprite_bg"] = HotUpdateResource{.id = "sprite_bg", .ab = nullptr};
    LogCapture log;
    EXPECT_EQ(LoadManager::LoadSprite("Bg22"), nullptr);
    EXPECT_EQ(LoadManager::LoadDatalit("ConfigOther"), nullptr) << "pack not listed";
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"协程热更新资源    =    Bg22",
                                                    "协程热更新资源    =    ConfigOther"}));

    // A valid pack arrives too late: the record made by the first request answers from the cache,
    // so the pack is not asked.
    Hold("sprite_bg", OpenPack(ZipBuilder()
                                   .Add("Sprite_BG.json", FolderIndexJson("ResourceSprite", "Sprite_BG",
                                                                          {"Bg22"}, "images", {"Bg22.png"}))
                                   .Add("Bg22.png", "picture"),
                               "sprite_bg"));
    EXPECT_EQ(LoadManager::LoadSprite("Bg22"), nullptr) << "the failed record stays cached";
}

TEST_F(LoadManagerPackTest, APackWithoutItsFolderObjectFailsTheLoad) {
    // Here the pack is held but lacks the folder object, and the load ends with a failure line,
    // unlike the case of a pack that is not held.
    Hold("sprite_bg", OpenPack(ZipBuilder().Add("Other.json", "{}"), "sprite_bg"));
    LogCapture log;
    EXPECT_EQ(LoadManager::LoadSprite("Bg22"), nullptr);
    EXPECT_EQ(log.lines.front().text, "协程热更新资源    =    Bg22");
    EXPECT_EQ(log.lines.back().text, "加载 id = Bg22 失败");
}

TEST_F(LoadManagerPackTest, PreloadingWritesOneFillLinePerId) {
    // Looks up an id before the capture opens, so that lines from this first lookup do not disturb
    // the count.
    ResourceInfo::GetId("Bg22");
    LogCapture log;
    LoadManager::AddAllAsset();
    // This test holds no pack, so each id stops after its fill line and the number of lines equals
    // the number of index rows; the last line names Oddity.
    EXPECT_EQ(log.lines.size(), kStandardRows.size());
    EXPECT_EQ(log.lines.back().text, "协程热更新资源    =    Oddity");
}

}  // namespace
}  // namespace zumzum::test
