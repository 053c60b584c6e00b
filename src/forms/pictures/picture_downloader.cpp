/*
 * Downloads pictures over a limited number of slots and answers callers through callbacks. A
 * request is cached and queued by its lower-case address, started by FillSlots, decoded in
 * OnDownloaded and finished in Complete, which stores the outcome before it calls the waiting
 * callers. Each finished transfer then fills the free slots again, so the queue drains without a
 * timer.
 */
#include "forms/pictures/picture_downloader.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/net/http_client.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

namespace mv8k::forms {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsWebAddress(const std::string& key) {
    return key.starts_with("http://") || key.starts_with("https://");
}

}  // namespace

PictureDownloader::~PictureDownloader() {
    Clear();
}

bool PictureDownloader::RequestTexture(const std::string& url, Callback callback) {
    if (url.empty()) {
        engine::Log::Error("Can't download from empty url");
        if (callback) callback({});
        return false;
    }
    const std::string key = LowerCase(url);
    auto found = _cache.find(key);
    std::shared_ptr<Request> request;
    if (found == _cache.end()) {
        request = std::make_shared<Request>();
        request->urlKey = key;
        // Sent as first spelled, since servers may treat letter case in a path as significant. A
        // later caller with another spelling gets the result of this one.
        request->url = url;
        _requestQueue.push_back(request);
        _cache[key] = request;
    } else {
        request = found->second;
    }
    // Covers failures too: a failed address isn't tried again until Clear empties the cache.
    if (request->isFinished) {
        if (callback) callback({request->success, request->texture});
        return true;
    }
    // Waiting before the slots are filled, so a download that fails at once still answers this caller.
    _callbacks.push_back({key, std::move(callback)});
    FillSlots();
    return true;
}

void PictureDownloader::Clear() {
    // Finished requests have left the queue, so this reaches just those that may still have a
    // transfer.
    for (const auto& request : _requestQueue)
        if (request->transfer) request->transfer->Cancel();
    _cache.clear();
    _activeDownloads.clear();
    _requestQueue.clear();
    _callbacks.clear();
}

bool PictureDownloader::IsActive(const std::string& key) const {
    return std::find(_activeDownloads.begin(), _activeDownloads.end(), key) != _activeDownloads.end();
}

void PictureDownloader::FillSlots() {
    // A download may finish inside its start and change the queue: walk over a copy.
    const auto queue = _requestQueue;
    for (const auto& request : queue) {
        // With 10 slots and 12 addresses, ten start and two wait until a transfer ends. A raised
        // limit takes effect at the next request or completion, as the setter starts nothing.
        if (static_cast<int32_t>(_activeDownloads.size()) >= _maxParallelDownloads) break;
        // Running requests stay in the queue until Complete, and the copy may hold some that
        // finished during this walk.
        if (request->isFinished || IsActive(request->urlKey)) continue;
        // Entered before the start, because a start that fails at once removes the key again.
        _activeDownloads.push_back(request->urlKey);
        StartDownload(request);
    }
}

void PictureDownloader::StartDownload(const std::shared_ptr<Request>& request) {
    if (!IsWebAddress(request->urlKey)) {
        engine::Log::Warning("Picture {0} is not a web address", request->url);
        // Gives the slot back without a transfer; the loop in FillSlots then goes on to the next
        // request.
        std::erase(_activeDownloads, request->urlKey);
        Complete(request, {});
        return;
    }
    engine::HttpRequest http;
    http.method = "GET";
    http.url = request->url;
    http.timeoutSeconds = timeoutSeconds;
    http.maxResponseBytes = maxResponseBytes;
    // The request owns its transfer, so a strong capture could tie the two into a cycle. Both
    // pointers are locked for the length of the completion, and a reply that outlives either is
    // ignored.
    std::weak_ptr<Request> weakRequest = request;
    std::weak_ptr<PictureDownloader> weakSelf = weak_from_this();
    request->transfer = engine::HttpClient::Instance().Send(
        std::move(http), [weakSelf, weakRequest](const engine::HttpResponse& response) {
            auto self = weakSelf.lock();
            auto held = weakRequest.lock();
            if (self && held) self->OnDownloaded(held, response);
        });
}

void PictureDownloader::OnDownloaded(const std::shared_ptr<Request>& request, const engine::HttpResponse& response) {
    std::erase(_activeDownloads, request->urlKey);
    request->transfer.reset();
    engine::Handle<engine::Texture> texture;
    // Any status outside 200 to 299 leaves the handle empty, so a 404 is reported as a failure
    // even if its body is a picture.
    if (!response.networkError && response.status >= 200 && response.status < 300) {
        auto& decoded = engine::ObjectStore::Instance().New<engine::Texture>();
        decoded.readable = false;  // only drawn
        const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
        if (engine::ImageFile::Decode(std::span(bytes, response.body.size()), decoded, maxPicturePixels,
                                      engine::ImageFile::Channels::Fewest)) {
            if (decoded.name().empty()) decoded.SetName(request->url);
            texture = engine::Handle<engine::Texture>(&decoded);
        } else {
            // Nothing else refers to the texture at this point, so it would stay in the store if
            // it weren't destroyed here.
            engine::ObjectStore::Instance().DestroyImmediate(decoded);
        }
    }
    Complete(request, texture);
    // Runs after Complete, when this request has left the queue and can't be started again.
    FillSlots();
}

void PictureDownloader::Complete(const std::shared_ptr<Request>& request, engine::Handle<engine::Texture> texture) {
    // The outcome is recorded before any callback runs, so a callback asking for the same address
    // is answered at once.
    request->isFinished = true;
    request->success = texture.isAlive();
    request->texture = texture;
    _cache[request->urlKey] = request;
    std::erase(_requestQueue, request);
    std::vector<RequestCallback> ready;
    // Moved out of the list first: a callback may call RequestTexture or Clear, which change
    // _callbacks and would break a walk over it.
    std::erase_if(_callbacks, [&](RequestCallback& waiting) {
        if (waiting.urlKey != request->urlKey) return false;
        ready.push_back(std::move(waiting));
        return true;
    });
    const PictureDownloadResult result{request->success, request->texture};
    for (auto& waiting : ready)
        if (waiting.callback) waiting.callback(result);
}

}  // namespace mv8k::forms
