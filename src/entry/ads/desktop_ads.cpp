/*
 * Plays an ad as a screen inside the game and keeps the run's shared ad state. Show packs the ad
 * and its closing callback into form arguments; the view takes the ad out under the same "item"
 * key and puts it in the model, and each update adds frame time to it. The model holds no figures
 * of its own but reads them from that ad. The view and the network functions meet in one
 * NetworkState, whose paused flag stops a running ad's clock.
 */
#include "entry/ads/desktop_ads.h"

#include <cmath>

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_fields.h"
#include "meta/core/ui_map_utils.h"

namespace mv8k::entry {
namespace {

struct NetworkState {
    bool initialized = false;
    bool paused = false;
    std::string userId;
};

NetworkState& State() {
    static NetworkState state;
    return state;
}

}  // namespace

int32_t DesktopAd::secondsLeft() const {
    const float left = duration - elapsed;
    // With a duration of 5 and 1.25 elapsed, 3.75 is left and 4 is returned; at 5 elapsed it is 0.
    // The cap of 3600 keeps the cast within int32_t even for a huge or infinite duration.
    return left > 0 ? static_cast<int32_t>(std::ceil(std::min(left, 3600.0f))) : 0;
}

void DesktopAd::Advance(float seconds) {
    // The negated test also turns away NaN, which would otherwise stick in elapsed for good.
    if (watchedToEnd() || !(seconds > 0)) return;
    const int32_t before = secondsLeft();
    elapsed += seconds;
    // Listeners hear of a new countdown value, not of each frame: with a duration of 5, going from
    // 1.90 to 1.95 stays at 4 and is silent, while going on to 2.05 gives 3 and notifies. Progress
    // moves in between without notice.
    if (secondsLeft() != before) MarkAsChanged();
}

void DesktopAd::Describe(engine::TypeBuilder<DesktopAd>& type) {
    type.Base<foundation::IChangeable>();
}

// Without an ad the accessors fall back to false or 0, so a model with no item never reads as
// watched to the end.
bool DesktopAdModel::isRewarded() const {
    auto item = ad();
    return item && item->isRewarded();
}
bool DesktopAdModel::watchedToEnd() const {
    auto item = ad();
    return item && item->watchedToEnd();
}
int32_t DesktopAdModel::secondsLeft() const {
    auto item = ad();
    return item ? item->secondsLeft() : 0;
}
float DesktopAdModel::progress() const {
    auto item = ad();
    return item ? item->progress() : 0;
}

void DesktopAdModel::Describe(engine::TypeBuilder<DesktopAdModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("ad", &DesktopAdModel::ad)
        .Property("isRewarded", &DesktopAdModel::isRewarded)
        .Property("watchedToEnd", &DesktopAdModel::watchedToEnd)
        .Property("secondsLeft", &DesktopAdModel::secondsLeft)
        .Property("progress", &DesktopAdModel::progress);
}

void DesktopAdView::OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) {
    DesktopAdModel* model = _model.TryGet();
    if (!model) return;
    engine::Value ad = args ? args->Get("item") : engine::Value();
    // Opening without arguments or without an item clears the model, so an ad from an earlier
    // opening does not run on.
    if (ad.isNull())
        model->ClearItem();
    else
        model->SetItem(std::move(ad));
}

void DesktopAdView::OnUpdate() {
    DesktopAdModel* model = _model.TryGet();
    // Skipped frames are not made up later: the ad resumes from the elapsed time it had.
    if (!showed() || !model || DesktopAdNetwork::paused()) return;
    if (auto ad = model->ad()) ad->Advance(engine::Time::unscaledDeltaTime());
}

void DesktopAdView::Describe(engine::TypeBuilder<DesktopAdView>& type) {
    type.Base<forms::GUIView>().Field("_model", &DesktopAdView::_model);
}

void DesktopAdsUIMap::Describe(engine::TypeBuilder<DesktopAdsUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_adScreenReference", &DesktopAdsUIMap::_adScreenReference);
}

void DesktopAdNetwork::Initialize(const std::string& appKey, const std::string& userId) {
    // The key names the game to a real network; the desktop's own ads need none.
    engine::Log::Info("Ads ready for user {0} ({1})", userId, appKey.empty() ? "no app key" : "app key set");
    State().initialized = true;
    State().userId = userId;
}

void DesktopAdNetwork::SetPaused(bool paused) {
    State().paused = paused;
}

bool DesktopAdNetwork::paused() {
    return State().paused;
}

bool DesktopAdNetwork::initialized() {
    return State().initialized;
}

void DesktopAdNetwork::Show(std::shared_ptr<DesktopAd> ad, std::function<void(bool watchedToEnd)> closed) {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(ad));
    args->Add("callback", std::function<void(bool)>(std::move(closed)));
    forms::GUIFormManagerUtils::SimpleOpen({.formInfo = forms::UIMapUtils::Screen(&DesktopAdsUIMap::_adScreenReference),
                                            .immediate = false,
                                            .argArray = std::move(args),
                                            .restartAppearanceOnRefresh = true,
                                            .restartViews = true});
}

void DesktopAdNetwork::Reset() {
    State() = {};
}

}  // namespace mv8k::entry
