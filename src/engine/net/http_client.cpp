/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven from the caller's thread.
 * Send sets up an easy handle and queues it, Update moves the data and reports the ends, and Wait
 * merely sleeps until the network stirs. libcurl holds raw pointers to each transfer, so the
 * client's list owns a transfer for as long as its handle is attached. Cancelling only sets a
 * flag, which the progress callback and Update act upon.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace mv8k::engine {

namespace {

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Whole milliseconds of `seconds`, from 0 up to about 24 days (the most a 32-bit count holds); NaN gives 0.
int Milliseconds(double seconds) {
    // The bound comes before the cast, since converting a double too large for an int is
    // undefined. Fractions are cut off: 0.25 gives 250, 0.0004 gives 0.
    return seconds > 0 ? static_cast<int>(std::min(seconds * 1000, 2e9)) : 0;
}
}  // namespace

struct HttpTransfer::Native {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl keeps a pointer to these bytes instead of copying them, so the string must not
    // change until the transfer ends.
    std::string body;  // the request's, kept while it is sent
    std::size_t maxBytes = 0;
    // Tells a reply refused for its size from other write errors, which have the same curl code.
    bool tooLarge = false;

    ~Native() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

struct HttpClient::Native {
    CURLM* multi = nullptr;
    ~Native() {
        if (multi) curl_multi_cleanup(multi);
    }
};

HttpTransfer::HttpTransfer() = default;
// Defined here, where Native is complete, as the unique_ptr needs its full type to delete it.
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Cancel() {
    _cancelled = true;
    // Frees what the callback captured right away; the connection itself is dropped in a later
    // Update.
    _completed = nullptr;
}

HttpClient::HttpClient() : _native(std::make_unique<Native>()) {
    // A function static, so curl's global setup runs once per process and before the first multi
    // handle is made.
    static const GlobalInit init;
    _native->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles must leave the multi handle before either is cleaned up. A caller may still
    // hold a transfer, whose easy handle then outlives the client.
    for (auto& transfer : _transfers) curl_multi_remove_handle(_native->multi, transfer->_native->easy);
    _transfers.clear();
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request,
                                               std::function<void(const HttpResponse&)> completed) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->_completed = std::move(completed);
    transfer->_native = std::make_unique<HttpTransfer::Native>();
    auto& native = *transfer->_native;
    native.easy = curl_easy_init();
    // Moved to its final place before libcurl is given its address below.
    native.body = std::move(request.body);
    native.maxBytes = request.maxResponseBytes;
    CURL* easy = native.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // At least 1 ms, because libcurl reads 0 as no limit: 0.0004 seconds would otherwise switch
    // the timeout off.
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max(Milliseconds(request.timeoutSeconds), 1)));
    if (request.stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);  // bytes a second
        // This option counts whole seconds, so 0.4 rounds to 0 and is raised to 1. Connecting has
        // its own limit below, in milliseconds.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(std::lround(request.stallSeconds), 1L));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::max(Milliseconds(request.stallSeconds), 1)));
    }
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, native.body.data());
        // With the size given, the body may contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(native.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers)
        native.headers = curl_slist_append(native.headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip before a body.
    native.headers = curl_slist_append(native.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, native.headers);
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) {
            auto* target = static_cast<HttpTransfer*>(user);
            auto& body = target->_response.body;
            const std::size_t bytes = size * count;
            // With a bound of 10 and 8 bytes stored, 2 more are taken but 3 are refused whole.
            if (target->_native->maxBytes && body.size() + bytes > target->_native->maxBytes) {
                target->_native->tooLarge = true;
                return std::size_t(0);  // ends the transfer with a write error
            }
            body.append(data, bytes);
            return bytes;
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // libcurl calls the progress function only when this is off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        easy, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
            auto* target = static_cast<HttpTransfer*>(user);
            if (total > 0) target->_progress = static_cast<float>(now) / static_cast<float>(total);
            // Anything but 0 makes libcurl abort the transfer, which then ends as an error in
            // Update, where the flag suppresses its callback.
            return target->_cancelled ? 1 : 0;
        });
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // The transfer begins at the next Update, so nothing of it happens inside the caller's call.
    curl_multi_add_handle(_native->multi, easy);
    _transfers.push_back(transfer);
    return transfer;
}

void HttpClient::Update() {
    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(_native->multi, &running);
    std::vector<std::shared_ptr<HttpTransfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_native->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        const auto found = std::find_if(_transfers.begin(), _transfers.end(),
                                        [raw](const auto& transfer) { return transfer.get() == raw; });
        if (found == _transfers.end()) continue;
        // A copy of the pointer, since the erase below drops the list's own and `response` refers
        // into the transfer.
        auto transfer = *found;
        HttpResponse& response = transfer->_response;
        // An HTTP status such as 404 is still CURLE_OK here: networkError stays false and the
        // caller has to look at the status.
        if (message->data.result != CURLE_OK) {
            response.networkError = true;
            response.error = transfer->_native->tooLarge ? "The reply is larger than allowed"
                                                         : curl_easy_strerror(message->data.result);
        }
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
        // The message is invalid once its handle is removed, so its result is read above.
        curl_multi_remove_handle(_native->multi, message->easy_handle);
        transfer->_done = true;
        transfer->_progress = 1;
        finished.push_back(transfer);
        _transfers.erase(found);
    }
    // Callbacks last: one may send the next request.
    for (auto& transfer : finished) {
        // Checked at this point because an earlier callback in this loop may have cancelled this
        // transfer.
        if (transfer->_cancelled || !transfer->_completed) continue;
        // Moved out first, so a callback that cancels its own transfer doesn't destroy the
        // function while it runs.
        auto completed = std::move(transfer->_completed);
        try {
            completed(transfer->_response);
        } catch (const std::exception& fault) {
            Log::Fault("HttpClient", fault);
        }
    }
    // Cancelled transfers go without a callback.
    for (auto it = _transfers.begin(); it != _transfers.end();) {
        if ((*it)->_cancelled) {
            curl_multi_remove_handle(_native->multi, (*it)->_native->easy);
            (*it)->_done = true;
            it = _transfers.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::Wait(double seconds) {
    if (_transfers.empty()) return;
    int events = 0;
    // Returns early on activity but moves no data by itself; an Update has to follow.
    curl_multi_poll(_native->multi, nullptr, 0, Milliseconds(seconds), &events);
}

}  // namespace mv8k::engine
