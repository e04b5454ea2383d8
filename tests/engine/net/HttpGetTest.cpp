/*
 * Checks that a coroutine can await an HTTP request and resume with its result. A behaviour hosts
 * the routine, the engine's frames drive the shared client, and the routine leaves its result in a
 * variable the test reads.
 */
#include "engine/net/HttpGet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

// Empty until the routine has resumed; cleared in SetUp so that one test's result cannot satisfy
// the next.
std::optional<engine::HttpResult> received;

// Taken by value so the coroutine frame owns the request across the wait; a reference could
// outlive the caller's object.
engine::Routine Fetch(engine::HttpRequest request) {
    received = co_await engine::HttpGet(request);
}

struct Host : engine::Behaviour {};

class HttpGetTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        received.reset();
    }
    zumzum::test::LoopbackServer m_server{[](httplib::Server& server) {
        server.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("1700000000", "text/plain");
        });
    }};
};

TEST_F(HttpGetTest, ARoutineResumesWithTheResultFromTheFrameLoop) {
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    engine::HttpRequest request;
    request.url = m_server.Url("/time");
    host->StartCoroutine(Fetch(request));
    // Frames run until the answer arrives; the request's time-out bounds the loop.
    while (!received && engine::HttpClient::Main().Pending() > 0) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends once nothing is pending, which may be before the routine has resumed, so
    // one more frame gives it the chance.
    Frames(1);
    ASSERT_TRUE(received.has_value());
    EXPECT_TRUE(received->ok);
    EXPECT_EQ(received->body, "1700000000");
}

TEST_F(HttpGetTest, AFailureKnownAtOnceResumesWithoutWaiting) {
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine(Fetch(engine::HttpRequest{}));
    // No frame has run, so the routine must have gone through the await inside StartCoroutine.
    ASSERT_TRUE(received.has_value());
    EXPECT_FALSE(received->ok);
}

}  // namespace
