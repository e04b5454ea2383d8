#pragma once
// What an HTTP GET asks for.
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    static constexpr int kDefaultTimeoutSeconds = 10;

    std::string url;
    std::vector<HttpHeader> headers;
    /// Whole seconds for the whole transfer; below 1 means the default, so no request waits for ever.
    int timeoutSeconds = kDefaultTimeoutSeconds;
};

}  // namespace engine
