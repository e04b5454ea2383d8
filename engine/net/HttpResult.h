#pragma once
// How an HTTP GET ended. Only a completed 2xx answer is ok; a failure carries no body.
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;
    /// The server's status, 0 when none was received.
    long statusCode = 0;
    std::string body;
    /// Why it failed, empty when ok.
    std::string error;
};

}  // namespace engine
