// The persistent text read through a web request, against a loopback server standing in for the folder.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/PersistentDataPath.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace zumzum {
namespace {
using Lines = std::vector<std::string>;

// Records the calls one by one, so a test can tell a call with an empty list from no call at all.
struct Reader : engine::Behaviour {
    std::vector<Lines> calls;
    void Take(Lines lines) { calls.push_back(std::move(lines)); }
    Commonfun::ListDelegate Delegate() { return Commonfun::ListDelegate::bind<&Reader::Take>(this); }
};

struct Answer {
    const char* path;
    int status;
    const char* body;
};

const Answer kAnswers[] = {
    {"/data/two.txt", 200, "a\r\nb"},
    {"/data/saved.txt", 200,
     "\xEF\xBB\xBF"
     "a\r\n\r\nb\r\n"},
    {"/data/bare.txt", 200, "a\nb\rc"},
    {"/data/empty.txt", 200, ""},
    {"/data/gone.txt", 404, "not here"},
};

// Uses a server address as the persistent folder, so the item name "/two.txt" becomes a request
// for "/data/two.txt", one of the routes filled from kAnswers.
class PersistentTextRequestTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The server is a member and so exists before SetUp runs; its address can be asked for
        // here.
        std::string folder = m_server.Url("/data");
        PersistentDataPath::SetProvider([folder] { return folder; });
    }
    void TearDown() override {
        PersistentDataPath::SetProvider(nullptr);
        EngineTest::TearDown();
    }
    // Runs frames until no request is pending; the requests' time-out bounds the loop.
    void FinishRequests() {
        // A request that is sent only during a frame is not pending yet. Without this frame the
        // loop could see zero and end at once.
        Frames(1);
        while (engine::HttpClient::Main().Pending() > 0) {
            Frames(1);
            // Gives the server time to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame lets a waiting coroutine notice the finished request and call its
        // delegate.
        Frames(1);
    }
    Reader* NewReader() { return engine::GameObject::Create("reader")->AddComponent<Reader>(); }

    test::LoopbackServer m_server{[](httplib::Server& server) {
        // The handler captures its answer by value, so it does not depend on the loop variable,
        // which is gone when requests arrive.
        for (const Answer& answer : kAnswers)
            server.Get(answer.path, [answer](const httplib::Request&, httplib::Response& res) {
                res.status = answer.status;
                res.set_content(answer.body, "text/plain");
            });
    }};
};

// Differs from the direct file read in two ways: a lone LF or CR does not cut, and a final break
// yields a last empty line. The saved text "a", break, break, "b", break thus gives four lines,
// the first without the byte-order mark.
TEST_F(PersistentTextRequestTest, TheAnswerIsCutAtEveryCrLf) {
    struct Case {
        const char* itemName;
        Lines lines;
    } const cases[] = {
        {"/two.txt", {"a", "b"}},
        {"/saved.txt", {"a", "", "b", ""}},  // as saved, with its byte-order mark and a final break
        {"bare.txt", {"a\nb\rc"}},           // only CR LF cuts
        {"/empty.txt", {""}},                // an empty answer is a text
        {"/gone.txt", {}},                   // a failed request gives no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemName);
        Reader* reader = NewReader();
        reader->StartCoroutine(CommonFunction::IEnumeratorLoadTxtFormOrvane(c.itemName, reader->Delegate()));
        FinishRequests();
        // Expects exactly one call. An empty answer arrives as a list with one empty line, a
        // failed request as a list with none; the 404 body is not passed on.
        EXPECT_EQ(reader->calls, std::vector<Lines>{c.lines});
    }
}

// The refusal still calls the delegate once, with an empty list, so a caller waiting for the
// result is not left hanging.
TEST_F(PersistentTextRequestTest, ARefusedNameSendsNoRequestAndGivesTheEmptyList) {
    test::LogCapture log;
    Reader* reader = NewReader();
    reader->StartCoroutine(Commonfun::IEnumeratorLoadTxtFormOrvane("../two.txt", reader->Delegate()));
    Frames(1);
    EXPECT_EQ(engine::HttpClient::Main().Pending(), 0u);
    EXPECT_EQ(reader->calls, std::vector<Lines>{Lines{}});
    EXPECT_TRUE(log.Contains("refused file name"));
}

// Both coroutines run on the host, which stays alive, so they carry on after the other reader is
// destroyed. Destroying it before the frames run means its delegate is already dead when the
// answer comes.
TEST_F(PersistentTextRequestTest, AnUnsetOrDeadCallbackIsNotCalled) {
    Reader* host = NewReader();
    Reader* gone = NewReader();
    host->StartCoroutine(Commonfun::IEnumeratorLoadTxtFormOrvane("/two.txt", gone->Delegate()));
    host->StartCoroutine(Commonfun::IEnumeratorLoadTxtFormOrvane("/two.txt", {}));
    engine::Object::Destroy(gone->gameObject());
    FinishRequests();
    EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace zumzum
