#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/process_wide.h"

namespace mv8k::engine {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 0;         // 0: none; at most about 24 days
    double stallSeconds = 0;           // the transfer fails after this long without a byte either way; 0: never
    std::size_t maxResponseBytes = 0;  // 0: no bound; a longer reply ends as a network error
};

struct HttpResponse {
    bool networkError = false;  // no reply: refused, cut, timed out, refused address, too large
    std::string error;          // what went wrong, when it did
    long status = 0;
    std::string body;
};

// One request on its way. It completes on the main thread, in HttpClient::Update; cancelling drops the
// callback and the transfer.
class HttpTransfer {
public:
    HttpTransfer();
    ~HttpTransfer();

    bool isDone() const { return _done; }
    // Of the reply's body, 0 to 1; 0 while its size is unknown.
    float progress() const { return _progress; }
    void Cancel();

private:
    friend class HttpClient;
    struct Native;
    std::unique_ptr<Native> _native;
    std::function<void(const HttpResponse&)> _completed;
    HttpResponse _response;
    float _progress = 0;
    bool _done = false;
    bool _cancelled = false;
};

// The engine's HTTP client. Transfers run inside the network library's own event loop, polled once a frame
// without blocking; their callbacks run on the main thread. Only http and https are spoken, redirects
// included, and certificates are verified.
class HttpClient : public ProcessWide<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    std::shared_ptr<HttpTransfer> Send(HttpRequest request, std::function<void(const HttpResponse&)> completed);
    // Moves every transfer on and completes those that ended. Once a frame.
    void Update();
    bool hasPending() const { return !_transfers.empty(); }
    // Waits up to `seconds` for network activity: for a driver that has nothing else to do.
    void Wait(double seconds);

private:
    struct Native;
    std::unique_ptr<Native> _native;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

}  // namespace mv8k::engine
