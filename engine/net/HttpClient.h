#pragma once
// HTTP GET without blocking: transfers advance in Poll, which the frame loop calls once per frame before the
// routines resume; results are delivered there, on the main thread.
#include <cstddef>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestHandle.h"
#include "engine/time/Engine.h"

namespace engine {

class HttpClient final : public EngineModule {
  public:
    HttpClient();
    /// Ends every pending request as failed ("cancelled").
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client of the running engine, polled by its frame loop.
    static HttpClient& Main();

    /// Starts a GET of http or https only. Bad input (empty URL, a header with a line break) gives a
    /// handle that is already done with the failure.
    HttpRequestHandle Get(const HttpRequest& request);
    /// Advances every transfer without waiting and completes the finished ones; drops abandoned ones.
    void Poll();
    /// Transfers not yet completed.
    size_t Pending() const;

    void BeforeRoutines() override { Poll(); }

  private:
    struct Transfers;
    std::unique_ptr<Transfers> m_transfers;
};

}  // namespace engine
