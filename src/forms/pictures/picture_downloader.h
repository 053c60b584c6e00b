#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace mv8k::engine {
class HttpTransfer;
class Texture;
struct HttpResponse;
}  // namespace mv8k::engine

namespace mv8k::forms {

struct PictureDownloadResult {
    bool success = false;
    engine::Handle<engine::Texture> texture;
};

// Fetches pictures named by web address as textures, a few at a time, and keeps every outcome (failures too)
// for its life, so an address is fetched once however many callers ask. Addresses are one request when they
// differ only in letter case. Only http and https are fetched; replies and pictures are bounded in size.
// Made with make_shared: a completion pins it, so a callback may drop its owner.
class PictureDownloader : public std::enable_shared_from_this<PictureDownloader> {
public:
    using Callback = std::function<void(const PictureDownloadResult&)>;

    static constexpr std::size_t maxResponseBytes = 16u << 20;  // bytes of one reply
    static constexpr int64_t maxPicturePixels = 4096 * 4096;    // decoded pixels of one picture
    static constexpr double timeoutSeconds = 60;

    struct Request {
        std::string urlKey;  // the address in lower case
        std::string url;
        bool success = false;
        engine::Handle<engine::Texture> texture;
        bool isFinished = false;
        std::shared_ptr<engine::HttpTransfer> transfer;
    };

    PictureDownloader() = default;
    PictureDownloader(const PictureDownloader&) = delete;
    PictureDownloader& operator=(const PictureDownloader&) = delete;
    ~PictureDownloader();

    int32_t maxParallelDownloads() const { return _maxParallelDownloads; }
    void SetMaxParallelDownloads(int32_t count) { _maxParallelDownloads = count; }

    // False for an empty address, which is answered at once with a failure. Otherwise the callback runs
    // exactly once: at once when the address has finished, else when its download does.
    bool RequestTexture(const std::string& url, Callback callback);
    // Forgets everything; callers still waiting are never called back.
    void Clear();

    std::size_t activeCount() const { return _activeDownloads.size(); }

private:
    struct RequestCallback {
        std::string urlKey;
        Callback callback;
    };

    void FillSlots();
    bool IsActive(const std::string& key) const;
    void StartDownload(const std::shared_ptr<Request>& request);
    void OnDownloaded(const std::shared_ptr<Request>& request, const engine::HttpResponse& response);
    void Complete(const std::shared_ptr<Request>& request, engine::Handle<engine::Texture> texture);

    int32_t _maxParallelDownloads = 10;
    std::vector<std::shared_ptr<Request>> _requestQueue;  // unfinished, in the order first asked
    std::vector<std::string> _activeDownloads;
    std::unordered_map<std::string, std::shared_ptr<Request>> _cache;
    std::vector<RequestCallback> _callbacks;
};

}  // namespace mv8k::forms
