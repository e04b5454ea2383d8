// The configuration manager: the pack dependency map from the manifest pack in pack mode, nothing in
// built-in mode, and its older text indexes and icon names.
#include "foundation/resources/ConfigManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ResourceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ZipBuilder.h"

namespace zumzum::test {
namespace {

// Has no behaviour of its own; it only gives the manager's routine a component to run on.
struct Launcher : engine::Behaviour {};

using Dependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

// Builds the string from a pair of iterators, so zero bytes inside the archive do not cut it
// short.
std::string Bytes(const ZipBuilder& zip) {
    std::vector<std::uint8_t> bytes = zip.Build();
    return std::string(bytes.begin(), bytes.end());
}

// Holds two special cases: sprite_bg is listed twice with different dependencies, and common has
// no dependencies key.
const std::string kManifest = R"({"type": "CrateonManifest", "fields": {"packs": [
    {"name": "sprite_bg", "dependencies": ["common"]},
    {"name": "panel", "dependencies": ["common", "sprite_bg"]},
    {"name": "common"},
    {"name": "sprite_bg", "dependencies": ["atlas"]}]}})";

class ConfigManagerTest : public ResourceTest {
  protected:
    // The settings file must name the loopback server before the manager reads the address, and
    // the launch component must be set before a test starts the manager, or its routine does not
    // run.
    void SetUp() override {
        ResourceTest::SetUp();
        UseServer(m_server.Url("/cdn"));
        LaunchRoutineHost::SetInstance(engine::GameObject::Create("launch")->AddComponent<Launcher>());
    }
    // Rewrites just the settings file. A test that changes the address midway also sets the root
    // again and clears isReady before the next start.
    void UseServer(const std::string& address) {
        Write("ResourceLoadType.json",
              nlohmann::json{{"type", "ResourceLoadType"}, {"fields", {{"AndroidURL", address}}}}.dump());
    }
    // The request handler reads the body on a server thread, so replacing it takes the same lock.
    void Serve(std::string body) {
        std::lock_guard lock(m_mutex);
        m_served = std::move(body);
    }
    // Starts the manager as the game scene's start-up does and runs frames until its download ended.
    void StartAndFinish() {
        ConfigManager::Instance()->InitConfigManager();
        // Each pass runs a frame and then sleeps for a millisecond, which gives the transfer time
        // to progress without spinning.
        while (engine::HttpClient::Main().Pending() > 0) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Nothing is pending any more; one further frame lets the waiting routine act on the
        // finished download.
        Frames(1);
    }
    static const Dependencies& Map() { return ConfigManager::Instance()->ABDependencies; }

    std::mutex m_mutex;
    std::string m_served;
    // Atomic because the handler counts on a server thread while the test reads it on its own.
    std::atomic<int> m_requests = 0;
    // Declared last because its handler uses the mutex, the body and the counter: members are
    // built in order and destroyed in reverse, so those three outlive the server.
    LoopbackServer m_server{[this](httplib::Server& server) {
        server.Get("/cdn/Crateon_Android", [this](const httplib::Request&, httplib::Response& res) {
            ++m_requests;
            std::lock_guard lock(m_mutex);
            res.set_content(m_served, "application/octet-stream");
        });
    }};
};

TEST_F(ConfigManagerTest, BuiltInModeMakesNoRequestAndKeepsNoMap) {
    // A valid manifest is on offer, so an empty map comes from the mode and not from a lack of
    // data.
    Serve(Bytes(ZipBuilder().Add("CrateonManifest.json", kManifest)));
    StartAndFinish();
    EXPECT_EQ(m_requests, 0);
    EXPECT_TRUE(Map().empty());
}

TEST_F(ConfigManagerTest, PackModeStoresEachPacksDirectDependenciesFromTheManifest) {
    ResourceLoadType::m_type = LoadMode::Crateon;
    // The entry sits in a folder and its name differs in case from the other tests, so finding it
    // shows that neither matters.
    Serve(Bytes(ZipBuilder().Add("Manifest/crateonmanifest.JSON", kManifest)));
    StartAndFinish();
    EXPECT_EQ(m_requests, 1);
    // The second listing of sprite_bg replaces the first instead of joining it: {"common"} gives
    // way to {"atlas"}. A pack without dependencies is still stored, with an empty list, and panel
    // does not gain the atlas that sprite_bg needs.
    EXPECT_EQ(Map(),
              (Dependencies{{"sprite_bg", {"atlas"}}, {"panel", {"common", "sprite_bg"}}, {"common", {}}}))
        << "a pack listed twice keeps its last listing";
    EXPECT_EQ(ConfigManager::GetDependenciesByItem("panel"),
              (std::vector<std::string>{"common", "sprite_bg"}));
}

TEST_F(ConfigManagerTest, AFailedDownloadOrAPackWithoutManifestLeavesNoMapAndNoMessage) {
    ResourceLoadType::m_type = LoadMode::Crateon;
    // The first answer is an empty body; the second is a readable archive that lacks the manifest.
    const std::string answers[] = {"", Bytes(ZipBuilder().Add("Other.json", "{}"))};
    for (const std::string& answer : answers) {
        Serve(answer);
        LogCapture log;
        StartAndFinish();
        EXPECT_TRUE(Map().empty());
        if (!answer.empty()) {
            EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
        }
    }
    // The third failure is a refused connection. The new address stands only in the file, so the
    // root is set again and isReady cleared before the start to have the settings read afresh.
    UseServer("http://127.0.0.1:1");
    BuiltInResources::UseRoot(m_root);
    ResourceLoadType::isReady = false;
    LogCapture log;
    StartAndFinish();
    EXPECT_TRUE(Map().empty());
    EXPECT_TRUE(log.lines.empty()) << "an unreachable server is no message";
}

TEST_F(ConfigManagerTest, WithoutTheLaunchBehaviourTheRoutineNeverRuns) {
    ResourceLoadType::m_type = LoadMode::Crateon;
    Serve(Bytes(ZipBuilder().Add("CrateonManifest.json", kManifest)));
    // Undoes the set-up's launch component. The mode and the served pack are both right, so the
    // missing host alone explains why no request is made.
    LaunchRoutineHost::SetInstance(nullptr);
    // Message output is switched on before the start, since the test expects exactly one line
    // about the missing component.
    MyDebug::isLog = true;
    LogCapture log;
    StartAndFinish();
    EXPECT_EQ(m_requests, 0);
    EXPECT_TRUE(Map().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "<b><color=#DD0000>需要实例化<LaunchScript>脚本</color></b>");
}

TEST_F(ConfigManagerTest, LookupsOfAbsentEntriesGiveNewEmptyLists) {
    // Nothing has filled the map or read the text indexes in this test, so the lookups must cope
    // with unknown keys by giving empty results.
    EXPECT_TRUE(ConfigManager::GetDependenciesByItem("nothing").empty());
    ConfigManager::Instance()->ABDependencies["panel"] = {"common"};
    std::vector<std::string> first = ConfigManager::GetDependenciesByItem("panel");
    first.push_back("changed");
    EXPECT_EQ(ConfigManager::GetDependenciesByItem("panel"), (std::vector<std::string>{"common"}));
    EXPECT_TRUE(ConfigManager::GetResourcesFolderByName("Login").empty());
    EXPECT_TRUE(ConfigManager::GetResourcesTxtByName("bg22").empty());
    EXPECT_TRUE(ConfigManager::GetAllResourcesFormName().empty());
}

TEST_F(ConfigManagerTest, TheOlderTextIndexesReadTheirPairListLines) {
    // Of five lines, the first is skipped as a header and the third has no id. Bg22 and BG22 both
    // become bg22, so the later row wins, and logo is read although its line has no line break.
    Write("Resources.txt",
          "{{id = Header}}\n{{id = Bg22},{loadPath = Sprite_BG/Bg22}}\n{{loadPath = none}}\n"
          "{{id = BG22},{loadPath = later}}\n{{id = logo},{loadPath = Sprite_BG/logo}}");
    // Unlike the other index, this one has no header line to skip, and its ids keep their case:
    // Login is found as written.
    Write("ResourcesFolder.txt", "{{id = Login},{ItemName = a,b,,c}}\n{{id = Empty}}\n");
    ConfigManager* manager = ConfigManager::Instance();
    manager->LoadResourcesTxt();
    manager->LoadResourcesFolderTxt();
    EXPECT_EQ(ConfigManager::GetAllResourcesFormName(), (std::vector<std::string>{"bg22", "logo"}))
        << "the first line is a header; ids are kept in lower case";
    StringDictionary row = ConfigManager::GetResourcesTxtByName("bg22");
    ASSERT_NE(row.Find("loadPath"), nullptr);
    EXPECT_EQ(*row.Find("loadPath"), "later");
    // Splitting at commas keeps the empty piece, so "a,b,,c" gives four entries and later
    // positions do not shift.
    EXPECT_EQ(ConfigManager::GetResourcesFolderByName("Login"),
              (std::vector<std::string>{"a", "b", "", "c"}));
    // A row without ItemName gives an empty list, the same answer as an unknown id.
    EXPECT_TRUE(ConfigManager::GetResourcesFolderByName("Empty").empty());
}

TEST(ConfigManagerPicName, EachRewardKindHasItsIcon) {
    // Matching is exact and respects case: "gold" gives "coin" while "Gold" gives an empty text,
    // as does an empty kind. Both "money" and "money1" share one icon.
    const std::pair<const char*, const char*> cases[] = {
        {"money1", "icon_redbag"},
        {"gold", "coin"},
        {"skill1", "icon_prop_1"},
        {"skill2", "icon_prop_2"},
        {"skill3", "icon_prop_3"},
        {"skill4", "icon_prop_4"},
        {"iphone", "iphone"},
        {"money", "icon_redbag"},
        {"Gold", ""},
        {"", ""},
    };
    for (const auto& [kind, icon] : cases)
        EXPECT_EQ(ConfigManager::getPicName(kind), icon) << kind;
}

}  // namespace
}  // namespace zumzum::test
