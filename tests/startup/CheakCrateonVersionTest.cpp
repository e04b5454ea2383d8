// The stand-alone pack checker against the loopback update server: what it downloads, what it writes to
// the local list, and how it counts failures.
#include "startup/CheakCrateonVersion.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/PersistentDataPath.h"
#include "tests/startup/UpdateServerFixture.h"

namespace zumzum::test {
namespace {

// Runs whole passes of the pack checker against the fixture's server and judges them by the
// requests made, the local list and the checker's counters. The data folder lasts for the whole
// test, so a later pass sees what an earlier one wrote.
class CheakCrateonVersionTest : public UpdateServerFixture {
  protected:
    void SetUp() override {
        UpdateServerFixture::SetUp();
        // Points the persistent path at this test's own folder; the provider captures the fixture,
        // so TearDown removes it before the fixture goes.
        PersistentDataPath::SetProvider([this] { return (m_folder / "data").string(); });
        std::filesystem::create_directories(m_folder / "data");
    }
    void TearDown() override {
        PersistentDataPath::SetProvider(nullptr);
        UpdateServerFixture::TearDown();
    }
    /// One pass of a fresh checker; the checker.
    CheakCrateonVersion& Pass() {
        Restart();
        if (ResourceLoadType* settings = ResourceLoadType::i()) settings->AndroidURL = m_server.Url("/");
        engine::Ref<CheakCrateonVersion> checker(CheakCrateonVersion::Create());
        // Bounds the wait at 5000 frames. The one millisecond sleep gives the downloads real time
        // to arrive between frames.
        for (int frame = 0; frame < 5000 && !checker->m_finished; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(checker->m_finished);
        return *checker;
    }
    std::vector<std::string> LocalLines() {
        return CommonFunction::Static_ReadTxtFormOrvane(CheakCrateonVersion::kLocalFile);
    }

    TempDir m_folder;
};

TEST_F(CheakCrateonVersionTest, AFirstPassFetchesEveryPackAndTheNextFetchesOnlyAChangedOneAtTheNextVersion) {
    CheakCrateonVersion& first = Pass();
    EXPECT_EQ(PackRequests().size(), s_packs.size());
    EXPECT_EQ(first.m_failed, 0);
    EXPECT_EQ(first.m_slider, 1.0f);
    // One line for each pack plus the header, which holds the server's stamp.
    ASSERT_EQ(LocalLines().size(), s_packs.size() + 1);
    EXPECT_EQ(LocalLines()[0], "stamp-1");

    EXPECT_EQ(Pass().m_label, "最新资源    (✪ω✪)Y");
    EXPECT_TRUE(PackRequests().empty()) << "an unchanged list downloads nothing";

    // Changes a single pack, so the third pass must request that one and no other.
    ChangePack(FirstPack(), "stamp-2");
    Pass();
    EXPECT_EQ(PackRequests(), std::vector<std::string>{"/" + FirstPack()});
    EXPECT_TRUE(std::filesystem::exists(CacheFile(FirstPack(), 2))) << "requested at the next version";
}

TEST_F(CheakCrateonVersionTest, AFailedDownloadIsRecordedAsFailedSoTheNextPassAsksAgain) {
    answers[FirstPack()] = Answer::NotFound;
    EXPECT_EQ(Pass().m_failed, 1);
    // Leaving the failed pack out of the local list is what makes the next pass request it again.
    for (const std::string& line : LocalLines())
        EXPECT_EQ(line.find("{{id = " + FirstPack() + "}"), std::string::npos)
            << "the failed pack is not listed";
    answers.clear();
    Pass();
    EXPECT_EQ(PackRequests(), std::vector<std::string>{"/" + FirstPack()});
}

TEST_F(CheakCrateonVersionTest, PacksOfSizeZeroDoNotDivideByZero) {
    // The digest is the pack's real one, so the download passes its check and only the zero size
    // is unusual.
    files["CrateonVersion.txt"] =
        "h\n{{id = " + FirstPack() + "},{md5 = " +
        engine::Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(files.at(FirstPack()).data()),
                                   files.at(FirstPack()).size())) +
        "},{size = 0}}\n";
    CheakCrateonVersion& checker = Pass();
    // With a total of zero bytes the progress must still end at exactly 1.
    EXPECT_EQ(checker.m_slider, 1.0f);
    EXPECT_EQ(checker.m_failed, 0);
}

}  // namespace
}  // namespace zumzum::test
