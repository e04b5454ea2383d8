#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr long kMaximumRedirects = 5;
constexpr const char* kAllowedProtocols = "http,https";

void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl did not start");
    });
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// A line break or NUL in a header would let the caller's text write further request lines.
bool IsSafeHeaderText(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

std::string CheckRequest(const HttpRequest& request) {
    if (request.url.empty()) return "empty URL";
    if (!IsSafeHeaderText(request.url)) return "URL with a line break";
    for (const HttpHeader& header : request.headers) {
        if (header.name.empty() || header.name.find(':') != std::string::npos ||
            !IsSafeHeaderText(header.name) || !IsSafeHeaderText(header.value))
            return "malformed header name or value";
    }
    return {};
}

struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

HttpResult Failure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

HttpRequestHandle Failed(std::string error) {
    auto state = std::make_shared<HttpRequestState>();
    state->done = true;
    state->result = Failure(std::move(error));
    return HttpRequestHandle(std::move(state));
}

// One running GET. Its easy handle belongs to the multi handle from Start until Transfers::Remove.
struct Transfer {
    std::unique_ptr<CURL, EasyFree> easy{curl_easy_init()};
    std::unique_ptr<curl_slist, SlistFree> headers;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    std::weak_ptr<HttpRequestState> state;

    void Complete(HttpResult result) {
        if (auto shared = state.lock()) {
            shared->result = std::move(result);
            shared->done = true;
        }
    }
};

}  // namespace

struct HttpClient::Transfers {
    CURLM* multi = curl_multi_init();
    std::vector<std::unique_ptr<Transfer>> running;

    ~Transfers() {
        for (auto& transfer : running) {
            transfer->Complete(Failure("cancelled"));
            curl_multi_remove_handle(multi, transfer->easy.get());
        }
        running.clear();
        curl_multi_cleanup(multi);
    }

    void Remove(Transfer* transfer) {
        curl_multi_remove_handle(multi, transfer->easy.get());
        std::erase_if(running, [transfer](const auto& owned) { return owned.get() == transfer; });
    }

    static HttpResult Outcome(Transfer& transfer, CURLcode code) {
        HttpResult result;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &result.statusCode);
        if (code != CURLE_OK) {
            result.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        } else if (result.statusCode < 200 || result.statusCode > 299) {
            result.error = "HTTP status " + std::to_string(result.statusCode);
        } else {
            result.ok = true;
            result.body = std::move(transfer.body);
        }
        return result;
    }
};

namespace {

void Configure(CURL* easy, Transfer& transfer, const HttpRequest& request) {
    int timeout = request.timeoutSeconds >= 1 ? request.timeoutSeconds : HttpRequest::kDefaultTimeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    // Signals would break time-outs in a process with other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    for (const HttpHeader& header : request.headers) {
        // "Name;" is how curl sends a header with an empty value.
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        curl_slist* grown = curl_slist_append(transfer.headers.get(), line.c_str());
        if (!grown) throw std::bad_alloc();
        (void)transfer.headers.release();
        transfer.headers.reset(grown);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
}

}  // namespace

HttpClient::HttpClient() {
    InitialiseCurl();
    m_transfers = std::make_unique<Transfers>();
    if (!m_transfers->multi) throw std::runtime_error("libcurl could not make a transfer set");
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Main() {
    return Engine::Get().Module<HttpClient>();
}

HttpRequestHandle HttpClient::Get(const HttpRequest& request) {
    if (std::string problem = CheckRequest(request); !problem.empty()) return Failed(std::move(problem));
    auto transfer = std::make_unique<Transfer>();
    if (!transfer->easy) return Failed("libcurl could not make a transfer");
    Configure(transfer->easy.get(), *transfer, request);
    auto state = std::make_shared<HttpRequestState>();
    transfer->state = state;
    if (CURLMcode code = curl_multi_add_handle(m_transfers->multi, transfer->easy.get()); code != CURLM_OK)
        return Failed(curl_multi_strerror(code));
    m_transfers->running.push_back(std::move(transfer));
    return HttpRequestHandle(std::move(state));
}

void HttpClient::Poll() {
    Transfers& transfers = *m_transfers;
    std::vector<Transfer*> abandoned;
    for (auto& transfer : transfers.running)
        if (transfer->state.expired()) abandoned.push_back(transfer.get());
    for (Transfer* transfer : abandoned)
        transfers.Remove(transfer);
    if (transfers.running.empty()) return;

    int stillRunning = 0;
    curl_multi_perform(transfers.multi, &stillRunning);
    // Messages point into the multi handle, so collect them before removing any transfer.
    std::vector<std::pair<Transfer*, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        finished.emplace_back(transfer, message->data.result);
    }
    for (auto [transfer, code] : finished) {
        transfer->Complete(Transfers::Outcome(*transfer, code));
        transfers.Remove(transfer);
    }
}

size_t HttpClient::Pending() const {
    return m_transfers->running.size();
}

}  // namespace engine
