// The settings access: loaded once by class name, kept for the run, a failed load reported once and never
// retried; the developer switches always from the built-in resources; the battle's tuning retried.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "SettingsFixture.h"
#include "data/settings/GameSceneConfig.h"
#include "foundation/resources/LoadedPack.h"
#include "support/LogCapture.h"
#include "support/ZipBuilder.h"

namespace zumzum::test {
namespace {

// Exactly the fields ConfigOther needs. A missing field or an unknown one makes the load fail, so
// a document built from these has to keep all four.
const nlohmann::json kOtherFields = {
    {"m_ATK", 120}, {"m_HP", 900}, {"m_PowerMax", 25}, {"m_PowerRecover", 300}};
// IsClear is true here and false in the pack's copy further down, so the value read tells which
// copy was loaded.
const nlohmann::json kDevFields = {
    {"IsClear", true}, {"isLog", false}, {"isShowFPS", false}, {"IsShowTest", false}};

using SettingsAccess = SettingsTest;

// The first call to i() fills Instance and sets isReady; later calls hand out the same pointer
// without going back to the loader.
TEST_F(SettingsAccess, TheFirstAccessLoadsTheObjectAndLaterOnesKeepIt) {
    WriteSettings({{"ConfigOther", Document("ConfigOther", kOtherFields)}});
    EXPECT_FALSE(ConfigOther::isReady);
    ConfigOther* first = ConfigOther::i();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_ATK, 120);
    EXPECT_EQ(first->m_PowerRecover, 300);
    EXPECT_TRUE(ConfigOther::isReady);
    EXPECT_EQ(ConfigOther::Instance.get(), first);

    // With the loader's record gone, a new load would be visible as a new record.
    LoadManager::Remove("ConfigOther");
    EXPECT_EQ(ConfigOther::i(), first);
    EXPECT_FALSE(LoaderAsked("ConfigOther"));
}

TEST_F(SettingsAccess, AMissingObjectIsReportedOnceAndNeverLookedForAgain) {
    // ConfigString is left out of the index, so its load fails although the resources themselves
    // are in order.
    WriteSettings({{"ConfigOther", Document("ConfigOther", kOtherFields)}});
    LogCapture log;
    EXPECT_EQ(ConfigString::i(), nullptr);
    EXPECT_EQ(ConfigString::i(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "加载 id = ConfigString 失败");

    // Even once the object exists and the loader would find it, the access does not ask again.
    WriteSettings({{"ConfigString", Document("ConfigString", {{"m_PropName", {"a"}},
                                                              {"m_PropDes", nlohmann::json::array()},
                                                              {"m_PropUpgrade", nlohmann::json::array()},
                                                              {"m_PropIcon", nlohmann::json::array()}})}});
    // Drops the loader's own record of the failure. If the access asked again, a new record would
    // appear and LoaderAsked would be true.
    LoadManager::Remove("ConfigString");
    EXPECT_EQ(ConfigString::i(), nullptr);
    EXPECT_FALSE(LoaderAsked("ConfigString"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// One faulty document and the reason that must appear in the log. The access is a function pointer
// because each settings class has its own static i().
struct BadDocument {
    const char* what;
    const char* id;
    std::string text;
    /// The part of a logged line that names the problem.
    const char* reason;
    bool (*loaded)();
};

// Replaces a field or adds one, depending on the name: "m_HP" changes an existing value, while
// "m_Atk" differs in case from "m_ATK" and becomes a fifth field.
nlohmann::json OtherWith(const char* name, const nlohmann::json& value) {
    nlohmann::json fields = kOtherFields;
    fields[name] = value;
    return fields;
}

// All seven curves get a valid two-key shape before m_00 is replaced, so a report about m_00 can
// come only from the curve passed in.
nlohmann::json CurvesWith(const nlohmann::json& firstCurve) {
    const nlohmann::json ease = {{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", 0}},
                                 {{"time", 1}, {"value", 1}, {"inTangent", 0}, {"outTangent", 0}}};
    nlohmann::json fields;
    for (const char* name : {"m_00", "m_01", "m_02", "m_03", "m_Box", "m_Fly01", "m_CombineRot"})
        fields[name] = ease;
    fields["m_00"] = firstCurve;
    return fields;
}

bool OtherLoaded() {
    return ConfigOther::i() != nullptr;
}
bool CurveLoaded() {
    return ConfigCurve::i() != nullptr;
}
bool LayoutLoaded() {
    return ConfigLayout::i() != nullptr;
}

// Each row carries a single fault. In the misspelt case the four real fields are all present, so
// only the extra one can be the reason; in the other-class case the file of ConfigLayout holds a
// valid ConfigOther document.
const BadDocument kBadDocuments[] = {
    {"a value of another kind", "ConfigOther", Document("ConfigOther", OtherWith("m_HP", "1000")),
     "field 'm_HP' has a value of the wrong kind", OtherLoaded},
    {"a missing field", "ConfigOther",
     Document("ConfigOther", nlohmann::json{{"m_ATK", 1}, {"m_HP", 2}, {"m_PowerMax", 3}}),
     "field 'm_PowerRecover' is missing", OtherLoaded},
    {"a misspelt field", "ConfigOther", Document("ConfigOther", OtherWith("m_Atk", 5)),
     "field 'm_Atk' is not a field of this settings object", OtherLoaded},
    {"a curve key without its tangents", "ConfigCurve",
     Document("ConfigCurve", CurvesWith({{{"time", 0}, {"value", 0}}})),
     "field 'm_00' has a value of the wrong kind", CurveLoaded},
    {"a curve without keys", "ConfigCurve", Document("ConfigCurve", CurvesWith(nlohmann::json::array())),
     "field 'm_00' has a value of the wrong kind", CurveLoaded},
    {"a data object of another class", "ConfigLayout", Document("ConfigOther", kOtherFields),
     "settings object 'ConfigLayout' not loaded: its data object is of another class", LayoutLoaded},
    {"text that is not JSON", "ConfigOther", "{\"type\": \"ConfigOther\", \"fields\": {", "not valid JSON",
     OtherLoaded},
};

TEST_F(SettingsAccess, ABadObjectIsRefusedWholeReportedWithItsReasonOnceAndNotRetried) {
    for (const BadDocument& bad : kBadDocuments) {
        SCOPED_TRACE(bad.what);
        // Every row starts as if nothing had been loaded. Several rows use ConfigOther, and its
        // remembered failure would otherwise answer for the next document without reading it.
        ResetResourceState();
        ForgetAll();
        LoadManager::Instance()->datas.clear();
        BuiltInResources::UseRoot(m_root);
        WriteSettings({{bad.id, bad.text}});

        LogCapture log;
        EXPECT_FALSE(bad.loaded());
        EXPECT_TRUE(log.Contains(bad.reason));
        for (const LoggedLine& line : log.lines)
            EXPECT_EQ(line.level, engine::LogLevel::Error) << line.text;
        // The number of lines per fault is left open; what matters is that the second access adds
        // none.
        const size_t reported = log.lines.size();
        EXPECT_FALSE(bad.loaded());
        EXPECT_EQ(log.lines.size(), reported) << "reported at the first access only";
    }
}

// Throws instead of returning null, so that a broken fixture stops the test rather than passing
// for a setting that failed to load. The opened pack is handed over to the LoadedPack.
std::shared_ptr<LoadedPack> OpenPack(const ZipBuilder& zip, const std::string& label) {
    std::unique_ptr<engine::AssetPack> pack = engine::AssetPack::Open(zip.Build(), label);
    if (!pack) throw std::runtime_error("fixture pack did not open");
    return std::make_shared<LoadedPack>(std::move(pack));
}

TEST_F(SettingsAccess, TheDeveloperSwitchesComeFromTheBuiltInResourcesAlsoInPackMode) {
    // Both objects exist in the built-in resources and in the pack with different values: m_ATK is
    // 120 here and 7 there, IsClear true here and false there. Each value read thus shows its
    // source.
    WriteSettings({{"ConfigOther", Document("ConfigOther", kOtherFields)},
                   {"ConfigDev", Document("ConfigDev", kDevFields)}});
    nlohmann::json packDev = kDevFields;
    packDev["IsClear"] = false;
    const std::string packId = "datalith_settings";
    PackRegistry::m_Lists[packId] = HotUpdateResource{
        .id = packId,
        .ab = OpenPack(
            ZipBuilder()
                .Add("AbIndex/Datalith_Settings.json",
                     FolderIndexJson("ResourceDatalith", kSettingsFolder, {"ConfigOther", "ConfigDev"},
                                     "datalith", {DocumentFile("ConfigOther"), DocumentFile("ConfigDev")}))
                .Add(DocumentFile("ConfigOther"), Document("ConfigOther", OtherWith("m_ATK", 7)))
                .Add(DocumentFile("ConfigDev"), Document("ConfigDev", packDev)),
            packId)};
    // Set before the first access, because an object that is already loaded would be kept whatever
    // the mode.
    ResourceLoadType::m_type = LoadMode::Crateon;

    ASSERT_NE(ConfigOther::i(), nullptr);
    EXPECT_EQ(ConfigOther::i()->m_ATK, 7) << "other settings follow the load mode";
    ASSERT_NE(ConfigDev::i(), nullptr);
    EXPECT_TRUE(ConfigDev::i()->IsClear) << "the pack's own copy is not used";
    // The loader holds no record of it, so these switches are read without passing through the
    // loader at all.
    EXPECT_FALSE(LoaderAsked("ConfigDev"));
}

TEST_F(SettingsAccess, TheBattleTuningIsLoadedAgainWhileItIsMissing) {
    // Both listed, neither written yet.
    WriteSettings({"ConfigOther", "GameSceneConfig"}, {});
    EXPECT_EQ(GameSceneConfig::Load(), nullptr);
    // This failed access settles ConfigOther for the rest of the test: it is still null at the
    // end, although its file has arrived by then.
    EXPECT_EQ(ConfigOther::i(), nullptr);

    // The objects arrive, and the loader lets go of its failed records (as a removed group does).
    nlohmann::json tuning;
    // Walks the tuple of field descriptions and gives every field the value 1 under its own name,
    // so the document stays complete when a field is added. Fields that need another value are
    // overwritten afterwards.
    std::apply([&](const auto&... field) { ((tuning[std::string(field.name)] = 1), ...); },
               GameSceneConfig::Fields());
    // The two ranges are pairs with x first: {-1, 1} reads back as x = -1 and y = 1.
    tuning["damageTextXRandomPos"] = {-1, 1};
    tuning["damageTextYRandomPos"] = {0, 2};
    tuning["ballMoveSpeed"] = 9.5;
    WriteSettings({{"ConfigOther", Document("ConfigOther", kOtherFields)},
                   {"GameSceneConfig", Document("GameSceneConfig", tuning)}});
    BuiltInResources::UseRoot(m_root);
    // Both failed records go, so the loader could now serve either object. The difference checked
    // below lies in the access: Load asks again, i() does not.
    LoadManager::Remove("ConfigOther");
    LoadManager::Remove("GameSceneConfig");

    std::shared_ptr<GameSceneConfig> tuningObject = GameSceneConfig::Load();
    ASSERT_NE(tuningObject, nullptr);
    EXPECT_EQ(tuningObject->ballMoveSpeed, 9.5f);
    EXPECT_EQ(tuningObject->damageTextXRandomPos.x, -1.0f);
    EXPECT_EQ(tuningObject->damageTextYRandomPos.y, 2.0f);
    EXPECT_EQ(GameSceneConfig::Load(), tuningObject) << "one shared object";
    EXPECT_EQ(ConfigOther::i(), nullptr) << "the other settings stay as their first load left them";
}

}  // namespace
}  // namespace zumzum::test
