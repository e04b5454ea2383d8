// Group loading and removal, records looked up without caching, and folder-group completion.
#include <gtest/gtest.h>

#include "StandardTree.h"
#include "foundation/resources/ConfigManager.h"
#include "foundation/resources/LoadManager.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// Counts its calls, so a test can tell a completion that is missing from one that comes twice.
struct Listener : engine::Behaviour {
    int completions = 0;
    void Done() { ++completions; }
};

class LoadGroupTest : public ResourceTest {
  protected:
    // The tree goes into m_root, which the base set-up has to prepare first.
    void SetUp() override {
        ResourceTest::SetUp();
        WriteStandardTree(m_root);
    }
    // Looks only at the cache, so asking does not itself load the id.
    static bool Cached(const std::string& id) { return LoadManager::Instance()->datas.contains(id); }
};

TEST_F(LoadGroupTest, AGroupNotesEachIdOnceAndIsRemovedWhole) {
    EXPECT_NE(LoadManager::LoadGroup("PanelHome", LoadGroupType::LoginModule), nullptr);
    EXPECT_NE(LoadManager::LoadGroup("PanelHome", LoadGroupType::LoginModule), nullptr);
    // Bg22 is no template and gives null, yet it is still noted in the group and cached, so
    // removing the group must clear it as well.
    EXPECT_EQ(LoadManager::LoadGroup("Bg22", LoadGroupType::LoginModule), nullptr) << "no template";
    EXPECT_EQ(LoadManager::Instance()->removeModule.at(LoadGroupType::LoginModule),
              (std::vector<std::string>{"PanelHome", "Bg22"}));
    // Added outside any group, so it must survive the removal below.
    LoadManager::Add("UI_Gray");

    LoadManager::RemoveGroup(LoadGroupType::LoginModule);
    EXPECT_FALSE(Cached("PanelHome"));
    EXPECT_FALSE(Cached("Bg22"));
    EXPECT_TRUE(Cached("UI_Gray"));
    EXPECT_FALSE(LoadManager::Instance()->removeModule.contains(LoadGroupType::LoginModule));
}

TEST_F(LoadGroupTest, ARemovedIdIsLoadedAgainAtItsNextRequest) {
    auto first = LoadManager::LoadMaterial("UI_Gray");
    LoadManager::Remove("UI_Gray");
    // Removing an id that has no record must do nothing.
    LoadManager::Remove("never loaded");
    auto second = LoadManager::LoadMaterial("UI_Gray");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "a new record read the material again";
}

TEST_F(LoadGroupTest, ARecordLookedUpByNameIsTheCachedOneOrANewEmptyOne) {
    LoadManager::Add("Bg22");
    // Compares the pointers: a cached id gives the very record the cache holds, not a copy.
    EXPECT_EQ(LoadManager::Static_GetVoByName("Bg22"), LoadManager::Instance()->datas.at("Bg22"));
    LogCapture log;
    std::shared_ptr<LoadVo> fresh = LoadManager::Static_GetVoByName("UI_Gray");
    EXPECT_EQ(fresh->id, "UI_Gray");
    EXPECT_EQ(fresh->_material, nullptr) << "not filled";
    EXPECT_FALSE(Cached("UI_Gray")) << "not cached";
    // An id missing from the index still gives a record, which can be told by its type None. Only
    // this lookup logs; the one for UI_Gray is silent.
    EXPECT_EQ(LoadManager::Static_GetVoByName("Nothing")->resourceType, ResourceType::None);
    EXPECT_EQ(log.lines.size(), 1u) << "the failure line of the missing id";
}

TEST_F(LoadGroupTest, AFolderGroupCompletesOnceEveryAwaitedIdWasAlreadyCached) {
    Write("ResourcesFolder.txt",
          "{{id = Login},{ItemName = Bg22,UI_Gray}}\n{{id = Home},{ItemName = Notes}}");
    ConfigManager::Instance()->LoadResourcesFolderTxt();
    Listener* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    auto done = LoadManager::AllLoadComplete::bind<&Listener::Done>(listener);

    // The group's key is the folder names joined in the order given, here "LoginHome", and it
    // awaits the items of both folders: Bg22, UI_Gray and Notes. The call loads them itself, but
    // such first loads do not count as reports.
    LoadManager::AddFolderCallBack(done, {"Login", "Home"});
    EXPECT_TRUE(Cached("Bg22") && Cached("UI_Gray") && Cached("Notes"));
    EXPECT_EQ(listener->completions, 0) << "ids loaded by the call never report";
    ASSERT_EQ(LoadManager::Instance()->_loadCompletes.at("LoginHome").size(), 1u);

    // Adding a cached id under the group's key reports it. The repeated Bg22 counts once, so after
    // three calls Notes is still awaited and nothing completes.
    LoadManager::Add("Bg22", "LoginHome");
    LoadManager::Add("Bg22", "LoginHome");
    LoadManager::Add("UI_Gray", "LoginHome");
    EXPECT_EQ(listener->completions, 0);
    LoadManager::Add("Notes", "LoginHome");
    EXPECT_EQ(listener->completions, 1);
    EXPECT_FALSE(LoadManager::Instance()->_loadCompletes.contains("LoginHome")) << "the group is removed";
    // The group is gone by now, so a late report finds nothing to call.
    LoadManager::Add("Notes", "LoginHome");
    EXPECT_EQ(listener->completions, 1);
}

TEST_F(LoadGroupTest, AGroupOfCachedIdsCompletesAsItIsRegistered) {
    Write("ResourcesFolder.txt", "{{id = Login},{ItemName = Bg22}}");
    ConfigManager::Instance()->LoadResourcesFolderTxt();
    // Cached before the registration, so the group has nothing left to wait for and completes
    // inside the call.
    LoadManager::Add("Bg22");
    Listener* listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    Listener* other = engine::GameObject::Create("other")->AddComponent<Listener>();
    // Puts a second waiting entry under the same key by hand, to show that one report of Bg22
    // completes both entries before the key is removed.
    LoadManager::Instance()->_loadCompletes["Login"].emplace_back(
        std::vector<std::string>{"Bg22"}, LoadManager::AllLoadComplete::bind<&Listener::Done>(other));
    LoadManager::AddFolderCallBack(LoadManager::AllLoadComplete::bind<&Listener::Done>(listener), {"Login"});
    EXPECT_EQ(other->completions, 1) << "every entry of the group is called";
    EXPECT_EQ(listener->completions, 1);
    EXPECT_FALSE(LoadManager::Instance()->_loadCompletes.contains("Login"));
}

}  // namespace
}  // namespace zumzum::test
