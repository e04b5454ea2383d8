#pragma once
// A caller's hold on one HTTP GET. Releasing every copy before it is done cancels the transfer.
#include <memory>

#include "engine/net/HttpResult.h"

namespace engine {

/// Shared between the client and the handles; written only on the main thread, by HttpClient::Poll.
struct HttpRequestState {
    bool done = false;
    HttpResult result;
};

class HttpRequestHandle {
  public:
    explicit HttpRequestHandle(std::shared_ptr<HttpRequestState> state) : m_state(std::move(state)) {}

    /// Whether the request has ended, well or not.
    bool IsDone() const { return m_state->done; }
    /// The outcome; meaningful once IsDone().
    const HttpResult& Result() const { return m_state->result; }

  private:
    std::shared_ptr<HttpRequestState> m_state;
};

}  // namespace engine
