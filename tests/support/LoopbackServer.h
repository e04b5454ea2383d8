#pragma once
// An HTTP server on 127.0.0.1 at a free port, serving from its own thread for the life of the object.
#include <httplib.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace zumzum::test {

class LoopbackServer {
  public:
    /// `routes` registers the handlers before the server starts.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(m_server);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("no free loopback port");
        m_thread = std::thread([this] {
            m_server.listen_after_bind();
            m_listenEnded = true;
        });
        // A stop before the server runs would be lost and the destructor would wait for ever.
        while (!m_server.is_running() && !m_listenEnded)
            std::this_thread::yield();
    }
    /// Waits for handlers still running: release any handler that blocks before this runs.
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }

  private:
    httplib::Server m_server;
    int m_port = 0;
    std::atomic<bool> m_listenEnded = false;
    std::thread m_thread;
};

}  // namespace zumzum::test
