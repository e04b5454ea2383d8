// The update server's address and the two downloads the update scene starts, against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <thread>

#include "ResourceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "foundation/resources/LoadVo.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace zumzum::test {
namespace {

// Runs the two update downloads as coroutines against a local HTTP server and records what reaches
// their callbacks. A test writes the server address into the settings object, starts a download on
// a receiver, and steps frames until the HTTP client has nothing pending; the answer then sits in
// the receiver's texts. The settings are looked up once and kept in static state, so the address
// has to be written before the first use, or the lookup reset by hand.
struct Receiver : engine::Behaviour {
    std::vector<std::string> texts;
    void Take(std::string text) { texts.push_back(std::move(text)); }
};

class LoadVoDownloadTest : public ResourceTest {
  protected:
    // Only AndroidURL is written, which is the address these tests see ServerURL return; IOSURL
    // stays empty.
    void UseServer(const std::string& address) {
        Write("ResourceLoadType.json",
              nlohmann::json{{"type", "ResourceLoadType"}, {"fields", {{"AndroidURL", address}}}}.dump());
    }
    Receiver* NewReceiver() { return engine::GameObject::Create("receiver")->AddComponent<Receiver>(); }
    // The delegate is bound to the receiver object itself, which is what lets a download drop its
    // answer once that object is destroyed.
    static LoadVo::StringDelegate To(Receiver* receiver) {
        return LoadVo::StringDelegate::bind<&Receiver::Take>(receiver);
    }
    // Runs frames until no request is pending; the requests' time-out bounds the loop.
    void FinishRequests() {
        while (engine::HttpClient::Main().Pending() > 0) {
            Frames(1);
            // The answer arrives over a real socket, so the loop yields for a millisecond instead
            // of using up frames faster than the server can reply.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame gives a coroutine that was waiting on the last request the chance to run
        // its callback.
        Frames(1);
    }

    LoopbackServer m_server{[](httplib::Server& server) {
        server.Get("/cdn/_BuildingTime.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("2024-05-01 10:00", "text/plain");
        });
        server.Get("/cdn/CrateonVersion.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("header\n{{id = sprite_bg}}\n", "text/plain");
        });
        server.Get("/broken/_BuildingTime.txt", [](const httplib::Request&, httplib::Response& res) {
            // The error answer has a body on purpose: the callback must get an empty text, not the
            // server's error page.
            res.status = 500;
            res.set_content("server error page", "text/plain");
        });
    }};
};

TEST_F(LoadVoDownloadTest, BothDownloadsPassTheBodyToTheirCallback) {
    UseServer(m_server.Url("/cdn"));
    Receiver* receiver = NewReceiver();
    receiver->StartCoroutine(LoadVo::LoadBuildingTime(To(receiver)));
    receiver->StartCoroutine(LoadVo::LoadCrateonVersion(To(receiver)));
    EXPECT_TRUE(receiver->texts.empty()) << "the answer comes in a later frame";
    FinishRequests();
    // The two requests run side by side, so either may answer first.
    std::vector<std::string> texts = receiver->texts;
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2024-05-01 10:00", "header\n{{id = sprite_bg}}\n"}));
}

TEST_F(LoadVoDownloadTest, AFailedRequestPassesAnEmptyText) {
    // These cover an error status, a path without a handler, a port where no server is expected to
    // listen, and no address at all.
    const std::string servers[] = {m_server.Url("/broken/"), m_server.Url("/nowhere"), "http://127.0.0.1:1",
                                   ""};
    for (const std::string& server : servers) {
        // Setting the root again and clearing isReady makes the next lookup read the file that
        // UseServer is about to rewrite; otherwise the first address would serve all four rounds.
        BuiltInResources::UseRoot(m_root);
        ResourceLoadType::isReady = false;
        UseServer(server);
        Receiver* receiver = NewReceiver();
        receiver->StartCoroutine(LoadVo::LoadBuildingTime(To(receiver)));
        FinishRequests();
        // One empty entry, and not an empty list: the callback still runs once, so a waiting
        // caller can go on.
        EXPECT_EQ(receiver->texts, (std::vector<std::string>{""})) << server;
    }
}

// The coroutine runs on host while the callback belongs to gone, so destroying gone does not end
// the coroutine and the answer still comes in with nobody to take it.
TEST_F(LoadVoDownloadTest, ACallbackWhoseObjectIsGoneIsNotCalled) {
    UseServer(m_server.Url("/cdn"));
    Receiver* host = NewReceiver();
    Receiver* gone = NewReceiver();
    host->StartCoroutine(LoadVo::LoadBuildingTime(To(gone)));
    engine::Object::Destroy(gone->gameObject());
    FinishRequests();
    EXPECT_TRUE(host->texts.empty());
}

TEST_F(LoadVoDownloadTest, TheServerAddressJoinsTheFileNameWithOneSlashAndNoAddressGivesNoUrl) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.example/packs", "http://cdn.example/packs/CrateonVersion.txt"},
        {"http://cdn.example/packs/", "http://cdn.example/packs/CrateonVersion.txt"},
        {"", ""},
    };
    for (const auto& [base, url] : cases) {
        // With isReady already true the settings lookup is skipped and the object placed in
        // Instance is used, so no file is needed.
        ResourceLoadType::isReady = true;
        ResourceLoadType::Instance = std::make_shared<ResourceLoadType>();
        ResourceLoadType::Instance->AndroidURL = base;
        EXPECT_EQ(LoadVo::ServerFileUrl("CrateonVersion.txt"), url) << base;
    }
}

// The first call finds no file, logs once and marks the lookup as done, so the file written
// afterwards is ignored.
TEST_F(LoadVoDownloadTest, TheSettingsObjectIsLookedForOnceAndAMissingOneGivesNoAddress) {
    LogCapture log;
    EXPECT_EQ(ResourceLoadType::i(), nullptr);
    UseServer("http://late.example");
    EXPECT_EQ(ResourceLoadType::i(), nullptr) << "a missing object stays missing";
    EXPECT_EQ(LoadVo::ServerURL(), "");
    EXPECT_TRUE(ResourceLoadType::isReady);
    EXPECT_EQ(log.lines.size(), 1u);

    // Both resets are made before the file is looked for again: isReady for the settings' own
    // lookup, the root for what the resource store remembers.
    ResourceLoadType::isReady = false;
    BuiltInResources::UseRoot(m_root);
    ASSERT_NE(ResourceLoadType::i(), nullptr);
    EXPECT_EQ(ResourceLoadType::i(), ResourceLoadType::i());
    EXPECT_EQ(LoadVo::ServerURL(), "http://late.example");
    EXPECT_EQ(ResourceLoadType::i()->IOSURL, "");
}

}  // namespace
}  // namespace zumzum::test
