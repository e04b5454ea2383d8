// The index builder on small source trees: what it writes loads through the loader, and a tree with a
// problem is refused without writing anything.
#include "tools/resindex/ResourceIndexBuilder.h"

#include <gtest/gtest.h>

#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceFixture.h"
#include "support/LogCapture.h"
#include "support/SilentClip.h"

namespace zumzum::test {
namespace {

namespace fs = std::filesystem;

// Two 8 x 8 sprites side by side, so btn_red starts at x = 8. The picture name has to match the
// PNG that WriteFixtureTree puts next to this description; the refused trees reuse the text
// without that PNG.
const char* kAtlas = R"({"picture": "SpriteAtlas_Vorn_UI.png", "sprites": [
    {"name": "btn_blue", "x": 0, "y": 0, "width": 8, "height": 8},
    {"name": "btn_red", "x": 8, "y": 0, "width": 8, "height": 8}]})";

// Each test writes a small source tree, runs the builder into a separate output folder and looks
// at the plan, the files or what the loader makes of them. The scratch folder and the file writing
// come from ResourceTest.
class ResourceIndexBuilderTest : public ResourceTest {
  protected:
    void Source(const std::string& name, const std::string& content) const {
        WriteFile(m_source / name, content);
    }
    void WriteFixtureTree() const {
        Source("ResourceLoadType.json", R"({"type": "ResourceLoadType", "fields": {"AndroidURL": ""}})");
        Source("Res/Sprite/Sprite_BG/Bg22.png", "picture");
        Source("Res/Sprite/Sprite_BG/logo.png", "logo picture");
        // A hidden file among real pictures: it must get neither a row in the index nor a copy in
        // the output.
        Source("Res/Sprite/Sprite_BG/.DS_Store", "editor leftovers");
        Source("Res/Stamplets/Stamplets_Panel/PanelHome.json", R"({"name": "PanelHome"})");
        Source("Res/Datalith/Datalith/ConfigOther.json",
               R"({"type": "ResourceTestRecord", "fields": {"value": 3}})");
        // The description carries the same name as the folder it lies in, extension included. The
        // builder refuses an atlas whose description is named otherwise, as one of the cases below
        // shows.
        Source("Res/SpriteAtlas/SpriteAtlas_Vorn_UI.spriteatlas/SpriteAtlas_Vorn_UI.spriteatlas", kAtlas);
        Source("Res/SpriteAtlas/SpriteAtlas_Vorn_UI.spriteatlas/SpriteAtlas_Vorn_UI.png", "atlas picture");
        Source("Res/Materials/Materials/UI_Gray.json", R"({"flags": ["grey"]})");
        Source("Res/ExternalBehaviorTree/Trees/Tree1.asset", "tree");
        // The clip has to be real WAV data, since the builder rejects audio it cannot read. Its
        // 0.1 seconds are compared again after loading. The string is built from a range, so zero
        // bytes inside the data are kept.
        const std::vector<std::uint8_t> wav = SilentWav(0.1);
        Source("Res/AudioClip/AudioClip/Ready.wav", std::string(wav.begin(), wav.end()));
    }
    static std::vector<std::string> Ids(const ResourceIndexPlan& plan) {
        std::vector<std::string> ids;
        for (const ResourceInfo& row : plan.rows)
            ids.push_back(row.id);
        return ids;
    }

    // Both paths come from the base class's scratch folder, which is constructed before them.
    // Neither folder is created here, so an output folder that exists later was made by a build.
    fs::path m_source = m_scratch.Path() / "src";
    fs::path m_output = m_scratch.Path() / "out";
};

TEST_F(ResourceIndexBuilderTest, TheWrittenIndexLoadsEveryAssetThroughTheLoader) {
    WriteFixtureTree();
    ResourceIndexPlan plan = ResourceIndexBuilder::Build(m_source, m_output);
    ASSERT_TRUE(plan.errors.empty()) << plan.errors.front();
    // Rows follow the type folders in alphabetical order, from AudioClip to Stamplets, whatever
    // order the files were written in. The atlas is followed by its two sprites, so eight assets
    // give ten rows.
    EXPECT_EQ(Ids(plan),
              (std::vector<std::string>{"Ready", "ConfigOther", "Tree1", "UI_Gray", "Bg22", "logo",
                                        "SpriteAtlas_Vorn_UI", "btn_blue", "btn_red", "PanelHome"}));
    // This ten is not the ten rows above: it counts the nine files under Res that are not hidden,
    // with the atlas as two, plus ResourceLoadType.json.
    EXPECT_EQ(plan.files.size(), 10u) << "hidden files are left out";
    EXPECT_TRUE(fs::is_regular_file(m_output / "ResourceLoadType.json"));
    EXPECT_FALSE(fs::exists(m_output / "Res/Sprite/Sprite_BG/.DS_Store"));

    // From here on the loader reads the written output and not the source tree, so the checks
    // below cover the index as well as the copies.
    BuiltInResources::UseRoot(m_output);
    LogCapture log;
    auto record = std::dynamic_pointer_cast<ResourceTestRecord>(LoadManager::LoadDatalit("ConfigOther"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value, 3);
    EXPECT_EQ(LoadManager::LoadSprite("logo")->picture, "Res/Sprite/Sprite_BG/logo.png");
    // A sprite from an atlas has no picture file of its own: it points to the atlas picture and to
    // its rectangle there.
    EXPECT_EQ(LoadManager::LoadSprite("btn_red")->rect->x, 8);
    EXPECT_EQ(LoadManager::LoadSprite("btn_red")->picture,
              "Res/SpriteAtlas/SpriteAtlas_Vorn_UI.spriteatlas/SpriteAtlas_Vorn_UI.png");
    EXPECT_NE(LoadManager::Load("PanelHome"), nullptr);
    EXPECT_TRUE(LoadManager::LoadMaterial("UI_Gray")->HasFlag("grey"));
    EXPECT_NEAR(LoadManager::LoadAudioClip("Ready")->length(), 0.1, 0.001);
    // Nothing is compared for this call. A complaint by the loader would show up in the check that
    // the log stayed empty.
    LoadManager::Add("Tree1");
    EXPECT_EQ(ResourceLoadType::i()->AndroidURL, "");
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;

    // Each asset folder has its own index object, named after the folder, and value() throws if
    // this one is missing.
    std::string trees = BuiltInResources::Store().ReadText("AbIndex/Trees.json").value();
    // Both sides are parsed before the comparison, so spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(trees), nlohmann::json::parse(R"({"type": "ResourceExternalBehaviorTree",
                                        "fields": {"name": "Trees", "ids": ["Tree1"]}})"));
}

TEST_F(ResourceIndexBuilderTest, ARunLeavesUnchangedFilesAsTheyAre) {
    WriteFixtureTree();
    ASSERT_TRUE(ResourceIndexBuilder::Build(m_source, m_output).errors.empty());
    // The files are dated back a whole day, so a rewrite shows clearly even where file times are
    // coarse.
    const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : {"Resource.json", "AbIndex/Sprite_BG.json", "Res/Sprite/Sprite_BG/Bg22.png"})
        fs::last_write_time(m_output / name, old);
    // Only the content of the picture changes, not its name or place. Its copy has to be renewed,
    // while the two index files come out the same and must keep their old time.
    Source("Res/Sprite/Sprite_BG/Bg22.png", "a new picture");
    ASSERT_TRUE(ResourceIndexBuilder::Build(m_source, m_output).errors.empty());
    EXPECT_EQ(fs::last_write_time(m_output / "Resource.json"), old);
    EXPECT_EQ(fs::last_write_time(m_output / "AbIndex/Sprite_BG.json"), old);
    EXPECT_NE(fs::last_write_time(m_output / "Res/Sprite/Sprite_BG/Bg22.png"), old);
}

TEST_F(ResourceIndexBuilderTest, ARunRemovesWhatAnEarlierRunWroteButLeavesOtherFiles) {
    WriteFixtureTree();
    ASSERT_TRUE(ResourceIndexBuilder::Build(m_source, m_output).errors.empty());
    // The builder did not write this file, so its clean-up must not touch it even though it lies
    // in the output folder.
    WriteFile(m_output / "Tables/Equip.txt", "written by another step");
    // With the whole folder gone, both the copied material and the index object of its group have
    // to disappear, while the group Sprite_BG keeps its own.
    fs::remove_all(m_source / "Res/Materials");
    ASSERT_TRUE(ResourceIndexBuilder::Build(m_source, m_output).errors.empty());
    EXPECT_FALSE(fs::exists(m_output / "Res/Materials/Materials/UI_Gray.json"));
    EXPECT_FALSE(fs::exists(m_output / "AbIndex/Materials.json"));
    EXPECT_TRUE(fs::exists(m_output / "AbIndex/Sprite_BG.json"));
    EXPECT_TRUE(fs::exists(m_output / "Tables/Equip.txt"));
}

TEST_F(ResourceIndexBuilderTest, ATreeWithAProblemIsRefusedAndNothingIsWritten) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        std::string problem;
    };
    // Each tree holds a single problem. Ids are file names without their extension and must be
    // unique across types, so x.png and x.txt clash. A folder name such as Common may serve one
    // kind only, even under different type folders.
    const Case cases[] = {
        {{{"Res/Sprites/Sprite_BG/a.png", "x"}}, "unknown type folder 'Sprites'"},
        {{{"Res/Sprite/a.png", "x"}}, "must lie in a folder"},
        {{{"Res/Sprite/A/x.png", "x"}, {"Res/TextAsset/B/x.txt", "x"}},
         "id 'x' is already given by Res/Sprite/A/x.png"},
        {{{"Res/Sprite/Common/a.png", "x"}, {"Res/TextAsset/Common/b.txt", "x"}},
         "already holds assets of kind Sprite"},
        {{{"Res/SpriteAtlas/X.spriteatlas/a.png", "x"}}, "needs its description"},
        {{{"Res/SpriteAtlas/X.spriteatlas/Y.spriteatlas", kAtlas}}, "named after its atlas: X.spriteatlas"},
        {{{"Res/SpriteAtlas/SpriteAtlas_Vorn_UI.spriteatlas/SpriteAtlas_Vorn_UI.spriteatlas", kAtlas}},
         "is missing"},
        {{{"Res/SpriteAtlas/Loose.spriteatlas", kAtlas}}, "must lie in a folder"},
        {{{"Res/Stamplets/Panel/Bad.json", "[1]"}}, "must be a JSON object"},
        {{{"Res/Stamplets/Panel/BadName.json", R"({"name": 7})"}}, "the template's name is not text"},
        {{{"Res/Datalith/Data/Bad.json", R"({"fields": {}})"}}, "a data object must read"},
        {{{"Res/Materials/Materials/Bad.json", R"({"flags": "grey"})"}}, "not a material description"},
        {{{"Res/AnimationClip/Clips/Bad.json", R"({"length": -2})"}}, "not an animation clip description"},
        {{{"Res/AudioClip/AudioClip/Bad.wav", "RIFF"}}, "not a PCM WAV file"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Every case gets its own source folder, so files of an earlier case cannot cause the
        // error. The output folder is shared and must still be absent after each one.
        fs::path source = m_scratch.Path() / ("case" + std::to_string(i));
        for (const auto& [name, content] : cases[i].files)
            WriteFile(source / name, content);
        LogCapture log;
        ResourceIndexPlan plan = ResourceIndexBuilder::Build(source, m_output);
        // This ends the test when there is no error, because the next line reads the first entry.
        ASSERT_FALSE(plan.errors.empty()) << cases[i].problem;
        EXPECT_NE(plan.errors[0].find(cases[i].problem), std::string::npos) << plan.errors[0];
        EXPECT_FALSE(fs::exists(m_output)) << cases[i].problem;
    }
}

TEST_F(ResourceIndexBuilderTest, TheOutputMayNotLieInsideTheSource) {
    WriteFixtureTree();
    // The source tree is the complete one that builds without errors elsewhere, so the place of
    // the output is the one thing left to refuse.
    ResourceIndexPlan plan = ResourceIndexBuilder::Build(m_source, m_source / "build");
    ASSERT_EQ(plan.errors.size(), 1u);
    EXPECT_FALSE(fs::exists(m_source / "build"));
    // A source folder that does not exist is reported as a single error as well, not taken for an
    // empty tree.
    EXPECT_EQ(ResourceIndexBuilder::Build(m_scratch.Path() / "none", m_output).errors.size(), 1u);
}

}  // namespace
}  // namespace zumzum::test
