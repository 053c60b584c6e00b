/*
 * Answers the ad network's calls with questions on the simulation panel, where the chosen answer
 * raises the matching API events. Each question is built in one chained statement that ends in
 * Ask, and its answers pass through To, which ties them weakly to the API object. A rewarded show
 * asks twice, first about the preload and then about how the ad was closed. For interstitials,
 * loading and showing are separate calls linked by _hasAd.
 */
#include "entry/ads/editor_iron_source.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "server/simulator/simulator_request_builder.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::entry {
namespace {

// A panel question whose answers are actions; the request's own result is nothing.
struct Question {
    // Shared, so the request can outlive the temporary Question that built it.
    std::shared_ptr<server::SimulatorRequest<bool>> request = std::make_shared<server::SimulatorRequest<bool>>();

    explicit Question(std::string message) { request->message = std::move(message); }
    Question& Answer(std::string name, std::function<void()> action) {
        request->AddResult(std::move(name), [action = std::move(action)] {
            action();
            // The request type needs a bool, so every answer gives true, "Error" included; the
            // outcome lies in the action alone.
            return true;
        });
        return *this;
    }
    void Ask() {
        server::SimulatorRequestQueue::AddRequest<bool>(request, [](const bool&) {});
    }
};

const IronSourceError simulatorError{-1, server::SimulatorUtils::SIMULATOR_ERROR};

// An answer that comes after its API is gone reaches nobody.
template <class T, class F>
std::function<void()> To(const std::shared_ptr<T>& api, F action) {
    return [weak = std::weak_ptr<T>(api), action = std::move(action)] {
        // The lock also keeps the API alive while the action runs, even if a listener drops the
        // last other reference.
        if (auto self = weak.lock()) action(*self);
    };
}

}  // namespace

void EditorIronSourceRewardedApi::Show(const std::string& placementId) {
    auto self = shared_from_this();
    Question(fmt::format("Iron source preload rewarded ad \"{0}\"", placementId))
        .Answer("Error", To(self, [](auto& api) { api.adShowFailed(simulatorError); }))
        .Answer("Success", To(self,
                              [placementId](auto& api) {
                                  api.adStarted();
                                  // The action receives a plain reference, while To needs a shared
                                  // pointer to make its weak one from.
                                  auto pinned = api.shared_from_this();
                                  Question(fmt::format("Iron source rewarded ad \"{0}\"", placementId))
                                      .Answer("Close", To(pinned, [](auto& shown) { shown.adClosed(); }))
                                      .Answer("Close with reward", To(pinned,
                                                                      [placementId](auto& shown) {
                                                                          // The reward must come before the close: the
                                                                          // rewarded provider takes a close that arrives first
                                                                          // as a cancelled watch.
                                                                          shown.adRewarded(placementId);
                                                                          shown.adClosed();
                                                                      }))
                                      .Ask();
                              }))
        .Ask();
}

void EditorIronSourceInterstitialApi::Load() {
    // An ad loaded earlier is given up at once, so IsReady stays false until "Success" is chosen.
    _hasAd = false;
    auto self = shared_from_this();
    Question("Iron source load interstitial")
        .Answer("Error", To(self, [](auto& api) { api.adLoadFailedEvent(simulatorError); }))
        .Answer("Success", To(self,
                              [](auto& api) {
                                  // Set before the event, because the loader asks IsReady while
                                  // handling it and would otherwise record a failed load.
                                  api._hasAd = true;
                                  api.adReadyEvent();
                              }))
        .Ask();
}

void EditorIronSourceInterstitialApi::Show(const std::string& placementId) {
    if (!_hasAd) {
        engine::Log::Warning("No interstitial ad was loaded");
        return;
    }
    Question(fmt::format("Iron source interstitial ad \"{0}\"", placementId))
        .Answer("Close", To(shared_from_this(), [](auto& api) { api.adClosedEvent(); }))
        .Ask();
}

}  // namespace mv8k::entry
