// The update scene against a real (loopback) static file server: what it requests, what it caches, what it
// stores and what the game starts on, for good and bad servers and packs.
#include "startup/HotUpdate.h"

#include <gtest/gtest.h>

#include "data/player/LocalData.h"
#include "engine/assets/FileBytes.h"
#include "engine/time/Time.h"
#include "startup/HotUpdateStore.h"
#include "support/TempDir.h"
#include "tests/startup/UpdateServerFixture.h"

namespace zumzum::test {
namespace {

// Runs the update scene to its hand-over to the game, then compares the requests the server saw
// with the cached files, the stored stamp and versions, and the load mode the game got. The
// server's content and its way of answering sit in files and answers, which a test changes between
// runs. Restart stands for a new start of the process: cache and stored values outlive it, so most
// tests call Install first and then run against a changed server. Requests() and PackRequests()
// after Install hold only what the later run asked for.
class HotUpdateTest : public UpdateServerFixture {
  protected:
    /// A first start that downloads every pack.
    void Install() {
        ASSERT_TRUE(RunUpdate());
        ASSERT_EQ(LoadedPacks(), s_packs.size());
        // The restart comes last, so the test's own RunUpdate is a second start that finds a full
        // cache and stamp-1 stored.
        Restart();
    }
};

TEST_F(HotUpdateTest, AFreshInstallDownloadsEveryPackAfterTheButtonAndStartsOnThePacks) {
    EXPECT_FALSE(RunUpdate(false, 1.5)) << "nothing is downloaded and no switch follows before the press";
    EXPECT_TRUE(PackRequests().empty());
    // The list has already been fetched and compared at this point; only the downloads wait for
    // the button.
    EXPECT_EQ(Update().CrateonCount(), static_cast<int>(s_packs.size()));
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the update scene holds the game's time";

    Restart();
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(LoadedPacks(), s_packs.size());
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);
    EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-1");
    EXPECT_EQ(Update().FinishCount, static_cast<int>(s_packs.size()));
    EXPECT_EQ(Update().FinishPercentDes(), "100%");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    for (const std::string& pack : s_packs) {
        // A first download is stored as version 2 and a changed pack after it as version 3, so
        // later tests look for both file names.
        EXPECT_TRUE(std::filesystem::exists(CacheFile(pack, 2))) << pack << " is cached at version 2";
        EXPECT_EQ(HotUpdateStore::Localversion(pack), 2);
    }
    EXPECT_EQ(HotUpdateStore::CrateonIds().size(), s_packs.size());
}

TEST_F(HotUpdateTest, TheSameStampReloadsTheCacheWithoutAListOrADownloadAndSoDoesAStartOffline) {
    Install();
    // With false nobody presses the button, so the hand-over shows that an unchanged stamp does
    // not wait for the player.
    ASSERT_TRUE(RunUpdate(false));
    EXPECT_EQ(Requests(), std::vector<std::string>{"/_BuildingTime.txt"});
    EXPECT_EQ(LoadedPacks(), s_packs.size());
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);

    Restart();
    // The test counts on nothing listening at port 1 of the loopback address, so the stamp request
    // fails.
    ASSERT_TRUE(RunUpdate(false, 20, "http://127.0.0.1:1/"))
        << "no server: the stored packs load by themselves";
    EXPECT_EQ(LoadedPacks(), s_packs.size());
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);
    EXPECT_EQ(Update().m_hotUpdateType2, HotUpdateType2::AllCache);
}

TEST_F(HotUpdateTest, OneChangedPackIsTheOnlyDownloadAndTheNewStampIsStoredAfterIt) {
    Install();
    ChangePack(FirstPack(), "stamp-2");
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(PackRequests(), std::vector<std::string>{"/" + FirstPack()});
    EXPECT_EQ(Update().m_hotUpdateType2, HotUpdateType2::Part);
    // Only downloads are counted here: one pack is fetched, while LoadedPacks() also includes
    // those taken from the cache.
    EXPECT_EQ(Update().FinishCount, 1);
    EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-2");
    EXPECT_EQ(HotUpdateStore::Localversion(FirstPack()), 3);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(FirstPack(), 3)));
    EXPECT_FALSE(std::filesystem::exists(CacheFile(FirstPack(), 2))) << "the older version is dropped";
    EXPECT_EQ(LoadedPacks(), s_packs.size());
}

// A changed pack that cannot be had keeps the old stamp (the next start asks again), is neither cached nor
// saved, and the game starts on its last good version.
TEST_F(HotUpdateTest, AChangedPackThatCannotBeHadKeepsTheOldStampAndTheLastGoodVersion) {
    // Without firstOfTwo only the last pack changes and fails. With it both ends of the list
    // change and only the first fails, so a good pack beside the failing one must not bring the
    // new stamp in.
    struct Case {
        const char* what;
        Answer answer;
        bool wrongMd5;
        bool firstOfTwo;
    };
    for (const Case& c : {Case{"the last pack 404", Answer::NotFound, false, false},
                          Case{"the first of two changed packs 404", Answer::NotFound, false, true},
                          Case{"a truncated pack", Answer::Truncated, false, false},
                          Case{"a wrong md5", Answer::Normal, true, false}}) {
        SCOPED_TRACE(c.what);
        // The cases share one test body, so the content and answers the previous case altered go
        // back to the shipped ones before Install, which needs a good server.
        files = s_shipped;
        answers.clear();
        Install();
        ChangePack(LastPack(), "stamp-2");
        if (c.firstOfTwo) ChangePack(FirstPack(), "stamp-2");
        const std::string& failing = c.firstOfTwo ? FirstPack() : LastPack();
        // The line keeps the pack's true size and the server answers normally, so only the hash
        // can give the pack away.
        if (c.wrongMd5) SetLine(failing, std::string(32, 'a'), files.at(failing).size());
        answers[failing] = c.answer;

        ASSERT_TRUE(RunUpdate());
        EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-1");
        EXPECT_EQ(HotUpdateStore::Localversion(failing), 2) << "the failed pack is not saved";
        EXPECT_FALSE(std::filesystem::exists(CacheFile(failing, 3)));
        EXPECT_FALSE(std::filesystem::exists(engine::FileBytes::TemporaryPathFor(CacheFile(failing, 3))));
        EXPECT_EQ(LoadedPacks(), s_packs.size()) << "the failed pack starts on its cached version";
        EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);
        EXPECT_FALSE(Update().m_status.empty()) << "the overlay says so";
        Restart();
        // The next Install has to be a first start again. With stamp-1 still stored and its packs
        // cached, it would load them without a download.
        std::filesystem::remove_all(CacheFile(FirstPack(), 1).parent_path().parent_path());
        LocalData::DeleteAll();
    }
}

TEST_F(HotUpdateTest, ASlowServerPastTheTimeOutStartsTheGameOnWhatItHas) {
    answers["_BuildingTime.txt"] = Answer::Slow;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUpdate());
    // The bound leaves 4 s above the time-out for the frames and the hand-over, and the steady
    // clock does not jump with the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(9))
        << "the 5 s time-out holds";
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Resources)
        << "a first launch runs on the built-in resources";

    Restart();
    answers.clear();
    Install();
    // Set only after Install, which would otherwise meet the slow pack on its first download.
    answers[FirstPack()] = Answer::Slow;
    ChangePack(FirstPack(), "stamp-2");
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-1");
    EXPECT_EQ(LoadedPacks(), s_packs.size()) << "the slow pack starts on its cached version";
}

TEST_F(HotUpdateTest, AKillDuringADownloadLeavesAValidCacheAndTheNextStartRecovers) {
    answers[LastPack()] = Answer::Slow;
    // The scene is driven by hand here because it has to be left in the middle of a download. The
    // backend takes ownership of the gui, so a raw pointer is kept for pressing.
    auto gui = std::make_unique<engine::RecordingGui>();
    engine::RecordingGui* recording = gui.get();
    engine::GuiPass::Main().SetBackend(std::move(gui));
    UpdateScene::Begin(m_server.Url("/"));
    // Up to 3000 frames with 1 ms of real time each let the server answer. Pressing in every frame
    // hits the button whenever it appears, and repeated presses start nothing more.
    for (int frame = 0; frame < 3000; ++frame) {
        recording->Press(std::string(HotUpdate::kStartCaption));
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (Update().FinishCount == static_cast<int>(s_packs.size()) - 1) break;
    }
    ASSERT_EQ(Update().FinishCount, static_cast<int>(s_packs.size()) - 1);
    // The process dies with the last pack half received, and a cache write of it half done.
    std::filesystem::create_directories(CacheFile(LastPack(), 2).parent_path());
    // The temporary stream closes at the end of the statement, so the ten bytes are on disk before
    // the restart.
    std::ofstream(engine::FileBytes::TemporaryPathFor(CacheFile(LastPack(), 2)))
        << files.at(LastPack()).substr(0, 10);
    Restart();
    answers.clear();

    ASSERT_TRUE(RunUpdate());
    // The finished packs were saved one by one although the stamp was not, and the ten-byte
    // temporary file does not count as a cached pack.
    EXPECT_EQ(PackRequests(), std::vector<std::string>{"/" + LastPack()})
        << "only the missing pack is fetched";
    EXPECT_EQ(LoadedPacks(), s_packs.size());
    EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-1");
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);
}

TEST_F(HotUpdateTest, APackWhoseTableDoesNotLoadIsNotUsedAndTheGameStartsOnTheLastGoodPacks) {
    Install();
    // The server's answers stay normal, so the pack arrives whole and it is the content of its
    // tips entry that fails to load.
    ReplaceEntry("datalith_excel", "tips", "not a table", "stamp-2");
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(HotUpdateStore::LocalBuildingTime(), "stamp-1");
    EXPECT_EQ(HotUpdateStore::Localversion("datalith_excel"), 2);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("datalith_excel", 3))) << "the bad pack is not cached";
    EXPECT_EQ(LoadedPacks(), s_packs.size());
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Crateon);
}

TEST_F(HotUpdateTest, AListWithARefusedLineStartsNoRequestAndAnErrorPageIsNoStamp) {
    // The id would climb out of the cache folder. One such line refuses the whole list, so the
    // valid packs in it are not requested either.
    files["CrateonVersion.txt"] += "\n{{id = ../../etc},{md5 = " + std::string(32, 'a') + "},{size = 1}}";
    ASSERT_TRUE(RunUpdate());
    EXPECT_TRUE(PackRequests().empty());
    EXPECT_EQ(ResourceLoadType::m_type, LoadMode::Resources);

    Restart();
    files.erase("_BuildingTime.txt");
    ASSERT_TRUE(RunUpdate());
    EXPECT_EQ(Requests(), std::vector<std::string>{"/_BuildingTime.txt"}) << "a 404 page is not a new stamp";
}

TEST_F(HotUpdateTest, TheOverlayShowsTheCountsAndASecondPressDoesNothing) {
    ChangePack(FirstPack(), "stamp-1");
    // The run ends without a hand-over, which leaves the scene open with its overlay still drawn.
    ASSERT_FALSE(RunUpdate(false, 1.0));
    auto& gui = static_cast<engine::RecordingGui&>(*engine::GuiPass::Main().backend());
    const std::vector<std::string> texts = gui.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "   本地资源的打包时间 ");
    EXPECT_EQ(texts[1], "   需要更新的资源个数 " + std::to_string(s_packs.size()));
    EXPECT_EQ(texts[3], "   下载完成进度 0%");
    EXPECT_EQ(texts[4], HotUpdate::kStartCaption);
    Update().OnStartPressed();
    // Taken after the first press, so the comparison covers the second one alone.
    const int started = Update().RequestCount;
    Update().OnStartPressed();
    EXPECT_EQ(Update().RequestCount, started) << "a second press starts nothing";
}

}  // namespace
}  // namespace zumzum::test
