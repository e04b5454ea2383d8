#pragma once
// Awaitable GET for routines, on the running engine's client: `HttpResult r = co_await HttpGet(request);`
// The routine resumes in the first frame after the request ends; a routine that dies first cancels it.
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestHandle.h"
#include "engine/time/Routine.h"

namespace engine {

class HttpGet : public RoutineAwaitable {
  public:
    /// Starts the request at once.
    explicit HttpGet(const HttpRequest& request);

    bool await_ready() const noexcept { return m_handle.IsDone(); }
    HttpResult await_resume() const { return m_handle.Result(); }

  private:
    HttpRequestHandle m_handle;
};

}  // namespace engine
