// The loader in built-in mode: each kind into its slot, the cache rules, atlas pictures, failures and the
// preload of the whole index.
#include "foundation/resources/LoadManager.h"

#include <gtest/gtest.h>

#include "StandardTree.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// Exercises the loader's static calls against a small tree of resource files written to a scratch
// folder before each test. A call looks its id up in the index, fills a record in the shared
// `datas` map through the folder object the row names, and hands out the slot that fits the call's
// return type. The tests therefore check both the returned value and the cached record, and
// capture the log to tell a reported failure from a silent one. The tree has to be in place before
// the first lookup, because that lookup resolves the index.
class LoadManagerTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WriteStandardTree(m_root);
    }
    // Reads the loader's own map, so the result also shows records that a call created on the way,
    // such as the atlas record behind a single picture.
    static std::vector<std::string> CachedIds() {
        std::vector<std::string> ids;
        for (const auto& [id, record] : LoadManager::Instance()->datas)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(LoadManagerTest, EveryKindIsLoadedIntoItsSlot) {
    LogCapture log;
    auto record = std::dynamic_pointer_cast<ResourceTestRecord>(LoadManager::LoadDatalit("ConfigOther"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value, 7);
    EXPECT_EQ(LoadManager::LoadString("Notes"), "first line\nsecond line\n");

    auto picture = LoadManager::LoadSprite("Bg22");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "Bg22");
    EXPECT_EQ(picture->picture, "Sprite_BG/Bg22.png");
    // A picture with its own file has no rectangle; one cut from an atlas carries its position and
    // size there.
    EXPECT_FALSE(picture->rect.has_value());

    auto material = LoadManager::LoadMaterial("UI_Gray");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "UI_Gray");
    EXPECT_TRUE(material->HasFlag("grey"));

    auto clip = LoadManager::LoadAnimationClip("SampleClip");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 2);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].functionName, "OnHit");

    auto sound = LoadManager::LoadAudioClip("Ready");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name(), "Ready");
    EXPECT_NEAR(sound->length(), 0.25, 0.001);

    auto font = LoadManager::LoadFont("MainFont");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->file, "Fonts/Main.ttf");

    // This is the record LoadSprite cached above. Its crateonName is the lower-case form of the
    // "Sprite_BG" in the index row.
    const LoadVo& vo = *LoadManager::Instance()->datas.at("Bg22");
    EXPECT_EQ(vo.resourceType, ResourceType::Sprite);
    EXPECT_EQ(vo.crateonName, "sprite_bg");
    EXPECT_EQ(vo._target, nullptr) << "built-in mode keeps no folder object";
    // gtest evaluates the streamed message only when the check fails, so front() is not reached
    // while the capture is empty.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// The first failure leaves a record of kind None with an empty id under the requested key. The
// later calls find that record instead of trying again, so four calls through three methods
// produce one message.
TEST_F(LoadManagerTest, AMissingIdIsReportedOnceAndGivesNothingEveryTime) {
    LogCapture log;
    EXPECT_EQ(LoadManager::LoadDatalit("Nothing"), nullptr);
    EXPECT_EQ(LoadManager::LoadDatalit("Nothing"), nullptr);
    EXPECT_EQ(LoadManager::Load("Nothing"), nullptr);
    EXPECT_EQ(LoadManager::LoadString("Nothing"), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "加载 id = Nothing 失败");
    const LoadVo& vo = *LoadManager::Instance()->datas.at("Nothing");
    EXPECT_EQ(vo.resourceType, ResourceType::None);
    EXPECT_EQ(vo.id, "");
}

// Both loads go through the one cached record for the id, yet each builds its own object, so a
// caller can change or destroy one panel without touching the other.
TEST_F(LoadManagerTest, EachLoadOfATemplateIsANewCopyWithoutParent) {
    engine::GameObject* first = LoadManager::Load("PanelHome");
    engine::GameObject* second = LoadManager::Load("PanelHome");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "PanelHome");
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_NE(first->transform()->Find("Title"), nullptr);
    engine::GameObject* model = LoadManager::Load("monster_1");
    ASSERT_NE(model, nullptr) << "an FBX id loads like a template";
    EXPECT_EQ(model->name(), "monster_1");
}

TEST_F(LoadManagerTest, ASlotOfAnotherKindGivesNothingSilently) {
    // Debug notes are switched on so that silence means something. The three ids are cached before
    // the capture starts, which keeps their own loading notes out of it.
    MyDebug::isLog = true;
    LoadManager::Add("PanelHome");
    LoadManager::Add("Bg22");
    LoadManager::Add("ConfigOther");
    LogCapture log;
    EXPECT_EQ(LoadManager::LoadDatalit("PanelHome"), nullptr);
    EXPECT_EQ(LoadManager::LoadSprite("ConfigOther"), nullptr);
    EXPECT_EQ(LoadManager::Load("Bg22"), nullptr);
    EXPECT_EQ(LoadManager::LoadMaterial("Bg22"), nullptr);
    // ConfigOther fills the data object slot and not the text slot, so the answer is an empty
    // optional and not an empty string.
    EXPECT_EQ(LoadManager::LoadString("ConfigOther"), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// The note belongs to the load and not to the call: the first LoadString has to fetch the text and
// writes it, the second is served from the cache and adds nothing.
TEST_F(LoadManagerTest, TextNotCachedYetIsNotedOnTheDebugLog) {
    MyDebug::isLog = true;
    LogCapture log;
    EXPECT_TRUE(LoadManager::LoadString("Notes").has_value());
    EXPECT_TRUE(LoadManager::LoadString("Notes").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "<b><color=#00FFFF>实时加载资源Notes</color></b>");
}

// The row of btn_blue names an atlas, so the loader caches the atlas record first and then
// searches it for the id. The atlas spells the picture "Btn_Blue", and the result keeps that
// spelling while the cache key stays "btn_blue".
TEST_F(LoadManagerTest, AnAtlasPictureComesFromItsAtlasRecordIgnoringCase) {
    LogCapture log;
    auto picture = LoadManager::LoadSprite("btn_blue");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "Btn_Blue");
    EXPECT_EQ(picture->picture, "Atlas/Vorn_UI.png");
    EXPECT_EQ(picture->rect->width, 64);
    EXPECT_NE(LoadManager::Instance()->datas.at("btn_blue")->_SpriteAtlas, nullptr)
        << "the picture's own record holds the whole atlas";
    EXPECT_EQ(CachedIds(), (std::vector<std::string>{"SpriteAtlas_Vorn_UI", "btn_blue"}));

    auto red = LoadManager::LoadSpriteAtlas("SpriteAtlas_Vorn_UI", "BTN_RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->rect->x, 64);
    // A picture name the atlas does not contain gives null without a message, unlike an id that is
    // missing from the index.
    EXPECT_EQ(LoadManager::LoadSpriteAtlas("SpriteAtlas_Vorn_UI", "btn_green"), nullptr);
    EXPECT_EQ(LoadManager::LoadSpriteAtlas("Bg22", "Bg22"), nullptr) << "a record without an atlas";
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// Five ids fail at five different steps: no folder object at all, a folder object of another
// class, a folder that does not list the id, a listed file that does not exist, and a template
// file whose JSON is an array and not an object.
TEST_F(LoadManagerTest, AFolderObjectThatCannotServeTheIdFailsTheLoadOnce) {
    std::vector<IndexRow> rows = kStandardRows;
    rows.push_back({"NoFolder", "Sprite", "Nowhere"});
    rows.push_back({"WrongClass", "Sprite", "TextAsset"});
    rows.push_back({"NotListed", "TextAsset", "TextAsset"});
    rows.push_back({"NoFile", "TextAsset", "Unreadable"});
    rows.push_back({"BadTemplate", "Stamplets", "Broken"});
    // Replaces the index that SetUp wrote. It has to happen before the first load, since a
    // resolved index is not read again.
    WriteIndex(rows);
    WriteFolder("ResourceTextAsset", "Unreadable", {"NoFile"}, "textAsset", {"Texts/missing.txt"});
    WriteFolder("ResourceStamplets", "Broken", {"BadTemplate"}, "stamplets", {"Panel/Bad.json"});
    Write("Panel/Bad.json", "[1, 2]");
    // A fresh capture per id keeps one failure's messages from satisfying the next. LoadSprite
    // serves for all five, because the row's type decides how an id is loaded and not the method
    // that asks.
    for (const char* id : {"NoFolder", "WrongClass", "NotListed", "NoFile", "BadTemplate"}) {
        LogCapture log;
        EXPECT_EQ(LoadManager::LoadSprite(id), nullptr) << id;
        EXPECT_EQ(LoadManager::LoadSprite(id), nullptr) << id;
        EXPECT_TRUE(log.Contains(std::string("加载 id = ") + id + " 失败")) << id;
        // A step may log its own reason first, so the general failure message is expected as the
        // last line, even after the second call.
        EXPECT_EQ(log.lines.back().text, std::string("加载 id = ") + id + " 失败") << id;
    }
}

// Tree1 has a known kind but no slot to fill. Oddity is listed in its folder with a usable asset,
// so only the unknown type text "Weird" keeps it from loading. Neither counts as a failure, hence
// no message.
TEST_F(LoadManagerTest, KindsWithoutAssetsLoadNothingAndSayNothing) {
    LogCapture log;
    LoadManager::Add("Tree1");
    LoadManager::Add("Oddity");
    EXPECT_EQ(LoadManager::LoadDatalit("Oddity"), nullptr) << "an unknown type text loads nothing";
    EXPECT_EQ(LoadManager::Instance()->datas.at("Oddity")->resourceType, ResourceType::None);
    EXPECT_EQ(LoadManager::Instance()->datas.at("Tree1")->resourceType, ResourceType::ExternalBehaviorTree);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
}

// An unknown component type is a partial problem: the object is still built and returned, and one
// message carries the template's id so the file can be found.
TEST_F(LoadManagerTest, ProblemsInstancingATemplateAreLoggedWithItsId) {
    std::vector<IndexRow> rows = kStandardRows;
    rows.push_back({"PanelOdd", "Stamplets", "Stamplets_Odd"});
    WriteIndex(rows);
    WriteFolder("ResourceStamplets", "Stamplets_Odd", {"PanelOdd"}, "stamplets", {"Panel/PanelOdd.json"});
    Write("Panel/PanelOdd.json", R"({"name": "PanelOdd", "components": [{"type": "NoSuchComponent"}]})");
    LogCapture log;
    EXPECT_NE(LoadManager::Load("PanelOdd"), nullptr) << "the rest of the template is built";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].text.starts_with("object template 'PanelOdd': ")) << log.lines[0].text;
}

// The second child's name is the number 7. The whole template is refused for it, and the empty
// scene at the end shows that neither the root nor the valid child "A" was left behind.
TEST_F(LoadManagerTest, ATemplateOfTheWrongShapeIsRefusedWholeWithItsReason) {
    std::vector<IndexRow> rows = kStandardRows;
    rows.push_back({"PanelBadName", "Stamplets", "Stamplets_Bad"});
    WriteIndex(rows);
    WriteFolder("ResourceStamplets", "Stamplets_Bad", {"PanelBadName"}, "stamplets", {"Panel/BadName.json"});
    Write("Panel/BadName.json", R"({"name": "P", "children": [{"name": "A"}, {"name": 7}]})");
    LogCapture log;
    EXPECT_EQ(LoadManager::Load("PanelBadName"), nullptr);
    EXPECT_TRUE(log.Contains("not loaded: P: a child's name is not text")) << log.lines.front().text;
    EXPECT_TRUE(engine::World::Current().activeScene()->GetRootGameObjects().empty());
}

// AddAllAsset works from the resolved rows and does not resolve the index itself, so its first
// call caches nothing. Loading any id resolves the index, and the next call then covers every row.
TEST_F(LoadManagerTest, PreloadingNeedsAResolvedIndexThenLoadsItAllInOrder) {
    LoadManager::AddAllAsset();
    EXPECT_TRUE(CachedIds().empty()) << "no lookup yet, so no index";
    LoadManager::LoadDatalit("ConfigOther");
    LoadManager::AddAllAsset();
    // The sizes match because the ids in kStandardRows are distinct and because rows without an
    // asset, Tree1 and Oddity, get a record too.
    EXPECT_EQ(LoadManager::Instance()->datas.size(), kStandardRows.size());
    EXPECT_NE(LoadManager::Instance()->datas.at("UI_Gray")->_material, nullptr);
    EXPECT_NE(LoadManager::Instance()->datas.at("PanelHome")->_stamplets, nullptr);
}

}  // namespace
}  // namespace zumzum::test
