/*
 * Drives the quick race from joining to the finish bonus by chaining API jobs with the UI.
 * JoinRace asks the server and opens the versus screen; the play callback of that screen calls
 * StartRace, which passes a loader and a completer to the shared race code. The start price is
 * kept between reloads and fills in when a join brings no price. Late callbacks look the manager
 * up in the registry instead of capturing it, and do without it if it is gone.
 */
#include "modes/quick/quick_race_manager.h"

#include "app/components/app_component_registry.h"
#include "app/features/app_node.h"
#include "app/scenes/scene_info.h"
#include "engine/core/type_builder.h"
#include "engine/core/value_traits.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/vehicles/request_jobs.h"
#include "modes/core/race_versus_data.h"
#include "modes/quick/quick_race_road.h"
#include "modes/quick/quick_race_ui_map.h"
#include "modes/road/default_race_handlers.h"
#include "modes/road/race_utils.h"

namespace mv8k::modes {

namespace {

// Opening and closing both go through this, so they name the same screen.
std::shared_ptr<forms::IGUIFormInfo> VersusScreen() {
    return forms::UIMapUtils::Screen(&QuickRaceUIMap::_versusScreenReference);
}

}  // namespace

void QuickRaceManager::OnConstruct() {
    _api = node()->GetComponent<IQuickRaceApi>();
}

std::shared_ptr<foundation::IAsyncJob<bool>> QuickRaceManager::Reload(const server::DataObserverInput& input) {
    return _api->Reload(input, *this);
}

void QuickRaceManager::Clear() {
    _startRacePrice = nullptr;
    // The check lets Clear run before OnConstruct or after OnDeconstruct, when _api is null.
    if (_api) _api->Clear();
}

void QuickRaceManager::JoinRace(std::function<void(bool)> callback) {
    auto job = _api->Join();
    // The lambda holds the job so that the response it refers to stays valid until both the screen
    // and the callback are done; Dispose therefore comes last.
    foundation::AsyncJobUtils::Start(job, [job, callback = std::move(callback)] {
        const auto& response = job->result();
        if (response.success)
            if (auto manager = app::AppComponentRegistry::Get<QuickRaceManager>()) manager->ShowVersus(response.data);
        if (callback) callback(response.success);
        job->Dispose();
    });
}

void QuickRaceManager::StartRace(std::function<void(bool)> callback) {
    // Loader and completer get the API pointer itself, so they can reach the server without going
    // through the manager.
    auto loader = std::make_shared<QuickRaceLoader>();
    loader->api = _api;
    auto complete = std::make_shared<QuickRaceComplete>();
    complete->api = _api;
    RaceUtils::StartRace(RaceUtils::CreateRaceWrapper(loader, complete), START_SOURCE, std::move(callback));
}

void QuickRaceManager::ApplyFinishBonus(const std::string& actionId, std::function<void(bool)> callback) {
    meta::RequestJobs::StartAndDispose(_api->ApplyFinishBonus(actionId), std::move(callback));
}

void QuickRaceManager::ShowVersus(const QuickRaceJoinResultData& joinResult) {
    ShowVersus(joinResult.opponentUser, joinResult.racePrice, joinResult.raceRewards, joinResult.level);
}

void QuickRaceManager::ShowVersus(std::shared_ptr<meta::IUserBaseData> opponentUser,
                                  std::shared_ptr<server::IPriceData> racePrice, meta::RewardList rewards,
                                  std::shared_ptr<app::SceneInfo> level) {
    // A join leaves the price null, so the start price applies; after Clear that is null too,
    // until the next reload sets it.
    if (!racePrice) racePrice = _startRacePrice;
    auto player = std::make_shared<RaceVersusMemberDataBase>();
    RaceVersusUtils::FillLocalMember(*player);
    auto opponent = std::make_shared<RaceVersusMemberDataBase>();
    opponent->SetUserData(std::move(opponentUser));
    auto data = std::make_shared<RaceVersusDescriptionData>();
    data->player = player;
    data->opponent = opponent;
    data->racePriceData = std::move(racePrice);

    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(data));
    args->Add("rewards", engine::ToValue(rewards));
    args->Add("level", engine::Value(std::move(level)));
    args->Add("playCallback", std::function<void()>([] {
                  auto manager = app::AppComponentRegistry::Get<QuickRaceManager>();
                  if (!manager) return;
                  manager->StartRace([](bool started) {
                      // A failed start leaves the screen open, so the player can press play again.
                      if (started) forms::GUIFormManagerUtils::SimpleClose(VersusScreen());
                  });
              }));
    forms::GUIFormManagerUtils::SimpleOpen(VersusScreen(), false, args);
}

void QuickRaceManager::Describe(engine::TypeBuilder<QuickRaceManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::modes
