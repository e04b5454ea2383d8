// Bringing a pack in: the cache serves what it holds with the listed digest; a download is used and cached
// only when its bytes have the digest and pass the caller's check.
#include "engine/assets/PackFetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/FileBytes.h"
#include "engine/assets/Md5.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {

// Coroutines start on a component, so Fetch needs some behaviour to carry one; this type adds
// nothing to the base.
struct Host : engine::Behaviour {};

class PackFetchTest : public EngineTest {
  protected:
    // The text becomes the only file in the pack, so two different texts give packs with different
    // bytes and therefore different digests.
    static std::vector<std::uint8_t> Pack(const std::string& text) {
        return *engine::PackWriter::Build({{"AbIndex/ui.json", {text.begin(), text.end()}}});
    }
    // Runs the fetch coroutine to its end by stepping frames. The outcome is shared between the
    // coroutine, which fills it in, and this loop, which watches `done`.
    engine::PackFetchOutcome Fetch(engine::PackFetchRequest request) {
        auto outcome = std::make_shared<engine::PackFetchOutcome>();
        Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
        host->StartCoroutine(engine::PackFetch::Run(std::move(request), cache, outcome));
        // The sleep gives the download real time to proceed. 5000 frames of at least 1 ms last no
        // less than the request's 5-second timeout, and a fetch that never ends fails the check
        // below instead of hanging the run.
        for (int frame = 0; frame < 5000 && !outcome->done; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(outcome->done);
        return std::move(*outcome);
    }
    // The digest comes from `listed`, not from what the server sends, so a test makes the two
    // disagree by passing anything other than `served`.
    engine::PackFetchRequest Request(const std::vector<std::uint8_t>& listed) {
        return {.url = server.Url("/ui"),
                .packId = "ui",
                .version = 2,
                .md5 = engine::Md5::Hex(listed),
                .timeoutSeconds = 5,
                .check = {}};
    }

    std::vector<std::uint8_t> served = Pack("{}");
    // Tells a cache hit from a second download: a fetch answered by the cache leaves it unchanged.
    int downloads = 0;
    TempDir root;
    engine::PackCache cache{root / "packs"};
    // Declared last, so it is destroyed first, while the bytes and the counter that its handler
    // reaches through `this` still exist.
    LoopbackServer server{[this](httplib::Server& s) {
        s.Get("/ui", [this](const httplib::Request&, httplib::Response& response) {
            ++downloads;
            response.set_content(std::string(served.begin(), served.end()), "application/octet-stream");
        });
    }};
};

TEST_F(PackFetchTest, ADownloadWithTheDigestIsCachedAndTheNextFetchComesFromTheCache) {
    engine::PackFetchOutcome first = Fetch(Request(served));
    ASSERT_NE(first.pack, nullptr) << first.error;
    EXPECT_TRUE(first.downloaded);
    engine::PackFetchOutcome second = Fetch(Request(served));
    ASSERT_NE(second.pack, nullptr);
    EXPECT_FALSE(second.downloaded);
    EXPECT_EQ(downloads, 1);
}

TEST_F(PackFetchTest, BytesWithoutTheDigestOrRefusedByTheCheckAreNeitherUsedNorCached) {
    engine::PackFetchOutcome wrong = Fetch(Request(Pack("{\"other\": 1}")));
    EXPECT_EQ(wrong.pack, nullptr);
    EXPECT_NE(wrong.error.find("md5"), std::string::npos) << wrong.error;

    // This time the digest matches, so the refusal can come only from the check.
    engine::PackFetchRequest checked = Request(served);
    checked.check = [](const std::vector<std::uint8_t>&) { return std::optional<std::string>("bad table"); };
    engine::PackFetchOutcome refused = Fetch(checked);
    EXPECT_EQ(refused.pack, nullptr);
    EXPECT_NE(refused.error.find("bad table"), std::string::npos);
    // Covers both attempts, since each asked for pack "ui" version 2.
    EXPECT_FALSE(std::filesystem::exists(cache.PathFor("ui", 2)));
}

TEST_F(PackFetchTest, ACachedFileThatLostItsDigestIsDeletedAndFetchedAgain) {
    // Stored under the id and version that the request will ask for, but with other content, so
    // the digest of the cached file cannot match the listed one.
    ASSERT_TRUE(cache.Store("ui", 2, Pack("{\"damaged\": true}")));
    engine::PackFetchOutcome outcome = Fetch(Request(served));
    ASSERT_NE(outcome.pack, nullptr);
    EXPECT_TRUE(outcome.downloaded);
    EXPECT_EQ(*engine::FileBytes::Read(cache.PathFor("ui", 2)), served);
}

TEST_F(PackFetchTest, ThePackWriterGivesTheSameBytesForTheSameFiles) {
    // A listed digest stands for a set of files only if packing them again gives the same bytes.
    EXPECT_EQ(Pack("{}"), Pack("{}"));
    EXPECT_NE(engine::AssetPack::Open(Pack("{}"), "written"), nullptr);
}

}  // namespace
}  // namespace zumzum::test
