#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"
#include "forms/binding/item_model_subscriber.h"
#include "forms/model/gui_view.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::forms {
class IGUIFormInfo;
}  // namespace mv8k::forms

namespace mv8k::entry {

// One ad as the desktop shows it: a full screen of the game's own art that runs for `duration` seconds.
class DesktopAd : public foundation::IChangeable {
public:
    std::string adType;  // "rewarded" or "interstitial"
    std::string placementId;
    float duration = 5;  // s; the server counts the same for a rewarded ad's credit
    float elapsed = 0;   // s of real time while shown

    bool isRewarded() const { return adType == "rewarded"; }
    bool watchedToEnd() const { return elapsed >= duration; }
    // Whole seconds still to run, rounded up.
    int32_t secondsLeft() const;
    float progress() const { return duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f; }
    // Changed at each whole second and at the end.
    void Advance(float seconds);

    static void Describe(engine::TypeBuilder<DesktopAd>& type);
};

class DesktopAdModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<DesktopAd> ad() const { return GetItem<DesktopAd>(); }
    bool isRewarded() const;
    bool watchedToEnd() const;
    int32_t secondsLeft() const;
    float progress() const;

    static void Describe(engine::TypeBuilder<DesktopAdModel>& type);
};

// Hands the ad screen's "item" to its model and runs the ad on the unscaled clock while the screen shows.
class DesktopAdView final : public forms::GUIView, public forms::IGUIViewParamsHandler {
public:
    void OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) override;

    static void Describe(engine::TypeBuilder<DesktopAdView>& type);

    engine::Handle<DesktopAdModel> _model;

protected:
    void OnUpdate() override;
};

// The ad screen: "item" a DesktopAd, "callback" told once whether the ad was watched to its end.
class DesktopAdsUIMap : public app::DBItem {
public:
    app::DBItemReference _adScreenReference;

    static void Describe(engine::TypeBuilder<DesktopAdsUIMap>& type);
};

// The desktop's ad network: no network at all, the ads are screens of the game. Initialised once a run.
namespace DesktopAdNetwork {
void Initialize(const std::string& appKey, const std::string& userId);
bool initialized();
// A paused application runs no ad.
void SetPaused(bool paused);
bool paused();
// Shows the ad; `closed` is told whether it ran to its end.
void Show(std::shared_ptr<DesktopAd> ad, std::function<void(bool watchedToEnd)> closed);
void Reset();
}  // namespace DesktopAdNetwork

}  // namespace mv8k::entry
