/*
 * Runs the HTTP client against a server on the loopback interface and checks results, time-outs,
 * headers, cancelling and refused requests. A request advances only while its client is polled, so
 * the tests poll in a loop the way a game's frames would. The server answers on threads of its
 * own, and a gate lets a test hold one answer back for as long as it needs. A finished request is
 * read through its handle, which stays readable after the client is gone.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/LoopbackServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpRequestHandle;
using engine::HttpResult;

namespace {

// Holds the "/held" handler until released (or 5 s), so a test decides when the server answers.
class Gate {
  public:
    void Wait() {
        std::unique_lock lock(m_mutex);
        // The condition covers both wake-ups without cause and an Open that came before the wait,
        // which then returns at once. The limit keeps a server thread from hanging if no test
        // opens the gate.
        m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_open; });
    }
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// The held route keeps a reference to the gate, so the gate must outlive the server.
void Routes(httplib::Server& server, Gate& gate) {
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("X-Token"), "text/plain");
    });
    server.Get("/held", [&gate](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Sends the body in three parts with a pause of 150 ms before each, about 450 ms in all;
        // done marks the end of the body.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            for (const char* part : {"one ", "two ", "three"}) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                sink.write(part, std::char_traits<char>::length(part));
            }
            sink.done();
            return true;
        });
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
}

class HttpClientTest : public ::testing::Test {
  protected:
    // This body runs before the members are destroyed, so a handler still waiting at the gate can
    // return before the server shuts down, instead of sitting out its 5 seconds.
    ~HttpClientTest() override { m_gate.Open(); }

    HttpRequest Request(std::string_view path,
                        int timeoutSeconds = HttpRequest::kDefaultTimeoutSeconds) const {
        HttpRequest request;
        request.url = m_server.Url(path);
        request.timeoutSeconds = timeoutSeconds;
        return request;
    }
    // Polls as a frame loop would until the request ends; every request has a time-out, so this ends.
    HttpResult Finish(const HttpRequestHandle& handle) {
        // Checking first means a request that is already finished, such as a refused one, is never
        // polled.
        while (!handle.IsDone()) {
            m_client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return handle.Result();
    }
    HttpResult Run(const HttpRequest& request) { return Finish(m_client.Get(request)); }

    // The order matters: members are destroyed in reverse, so the client goes first, then the
    // server, and the gate its handlers use goes last.
    Gate m_gate;
    zumzum::test::LoopbackServer m_server{[this](httplib::Server& server) { Routes(server, m_gate); }};
    HttpClient m_client;
};

struct Answer {
    const char* path;
    int timeoutSeconds;
    bool ok;
    long status;
    const char* body;
};

TEST_F(HttpClientTest, OnlyAComplete2xxAnswerSucceedsAndFailuresHaveNoBody) {
    const Answer answers[] = {
        {"/ok", 10, true, 200, "hello"},
        {"/missing", 10, false, 404, ""},
        {"/slow", 2, true, 200, "one two three"},  // arrives bit by bit, within the time-out
        {"/to-file", 10, false, 302, ""},          // redirects leave http and https only as failures
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.path);
        HttpResult result = Run(Request(answer.path, answer.timeoutSeconds));
        EXPECT_EQ(result.ok, answer.ok);
        EXPECT_EQ(result.statusCode, answer.status);
        EXPECT_EQ(result.body, answer.body);
        // The error text is empty exactly when the request succeeded, so callers may test either.
        EXPECT_EQ(result.error.empty(), answer.ok) << result.error;
    }
}

TEST_F(HttpClientTest, ATimeOutIsAFailure) {
    // The gate stays shut and would hold the answer for 5 seconds, so the limit of 1 second ends
    // the request first. No answer came, hence the status of 0.
    HttpResult result = Run(Request("/held", 1));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.statusCode, 0);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST_F(HttpClientTest, SendsTheRequestHeaders) {
    HttpRequest request = Request("/echo");
    request.headers = {{"Accept", "text/plain"}, {"X-Token", "abc 123"}};
    EXPECT_EQ(Run(request).body, "abc 123");
}

TEST_F(HttpClientTest, PollNeverWaitsAndCompletesRequestsIndependently) {
    HttpRequestHandle held = m_client.Get(Request("/held"));
    HttpRequestHandle quick = m_client.Get(Request("/ok"));
    EXPECT_FALSE(held.IsDone());
    EXPECT_FALSE(quick.IsDone());  // nothing completes outside Poll
    EXPECT_EQ(Finish(quick).body, "hello");
    // If Poll waited for the network, the gate's own time limit would run out in here and held
    // would be done below.
    for (int i = 0; i < 20; ++i)
        m_client.Poll();
    EXPECT_FALSE(held.IsDone());
    m_gate.Open();
    EXPECT_EQ(Finish(held).body, "late");
    EXPECT_EQ(m_client.Pending(), 0u);
}

TEST_F(HttpClientTest, ReleasingTheHandleCancelsAndClosingTheClientFailsWhatIsPending) {
    // The returned handle is dropped at the end of this statement, and that alone cancels the
    // request.
    m_client.Get(Request("/held"));
    m_client.Poll();
    EXPECT_EQ(m_client.Pending(), 0u);

    // A client of its own, so it can be destroyed while the handle to its request is still in use.
    auto client = std::make_unique<HttpClient>();
    HttpRequestHandle pending = client->Get(Request("/held"));
    client->Poll();
    client.reset();
    ASSERT_TRUE(pending.IsDone());
    EXPECT_FALSE(pending.Result().ok);
    EXPECT_EQ(pending.Result().error, "cancelled");
}

TEST_F(HttpClientTest, RejectsUnsafeRequests) {
    struct Bad {
        const char* name;
        HttpRequest request;
    };
    // The line break would otherwise start a second header on the wire, and the colon would shift
    // where the name ends.
    const Bad bad[] = {
        {"empty URL", {}},
        {"line break in a header", {m_server.Url("/echo"), {{"X-Token", "a\r\nX-Other: b"}}}},
        {"colon in a header name", {m_server.Url("/echo"), {{"X-A: b", "c"}}}},
        {"file URL", {"file:///etc/hostname", {}}},
        {"other protocol", {"ftp://127.0.0.1/", {}}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        HttpResult result = Run(b.request);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.body.empty());
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
