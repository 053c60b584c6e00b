/*
 * Components that listen to the game and report to the desktop analytics service. Each subscribes
 * in OnConstruct and lets go in OnDeconstruct; between the two, game events become recorded events
 * and changes of energy, rank or level become headers that go with later events. The first login
 * sets the player and session and then sends the launch, using parameters stored earlier through
 * SetLaunchParams. Screens come from a form listener owned by its handler, and tutorial progress
 * is read from the server's action data.
 */
#include "entry/analytics/dive_handlers.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "entry/analytics/desktop_dive.h"
#include "forms/model/gui_form_info.h"
#include "forms/tracking/active_form_listener.h"
#include "foundation/json/json_values_utils.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_records.h"
#include "meta/level/player_level.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/vehicles/vehicle_items.h"
#include "meta/vehicles/vehicles_manager.h"
#include "vehicles/data/vehicle_records.h"

namespace mv8k::entry {
namespace {

// Finds the player's entry for the currency that the given getter of the currency map names. A
// missing manager, map or currency record gives null, which the callers keep and test before use.
std::shared_ptr<meta::CurrencyEntry> MapEntry(const std::shared_ptr<meta::CurrenciesManager>& currencies,
                                              std::shared_ptr<meta::CurrencyInfo> (meta::CurrencyMap::*get)() const) {
    auto map = app::DBList::GetItem<meta::CurrencyMap>();
    if (!currencies || !map) return nullptr;
    auto info = ((*map).*get)();
    return info ? currencies->FindCurrencyEntry(info.get()) : nullptr;
}

}  // namespace

void DiveGameEventsHandler::OnConstruct() {
    _currenciesManager = app::AppComponentRegistry::Get<meta::CurrenciesManager>();
    _softCurrencyEntry = MapEntry(_currenciesManager, &meta::CurrencyMap::softCurrencyInfo);
    _energyCurrencyEntry = MapEntry(_currenciesManager, &meta::CurrencyMap::energyCurrencyInfo);
    // No event is named here: the handler's parameter type selects it, so changing that type
    // changes what is listened to.
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveGameEventsHandler::OnLogin);
}

void DiveGameEventsHandler::OnDeconstruct() {
    _gameEvents.Clear();
    _currenciesManager = nullptr;
    _softCurrencyEntry = nullptr;
    _energyCurrencyEntry = nullptr;
}

// Order matters: the player, the session and the header are set before Launch, which copies them
// into its line. Without launch parameters the launch still goes out, with an empty body and no
// metadata header.
void DiveGameEventsHandler::OnLogin(const meta::LoginGameEventData& event) {
    // Later logins of the run change nothing here, not even the session id.
    if (!event.isFirstLogin) return;
    DesktopDive::SetPlayerId(event.loginResult.userId);
    DesktopDive::SetServerSessionId(event.loginResult.sessionId);
    foundation::Hash body;
    if (_launchParams) {
        for (const auto& [key, value] : *_launchParams) body.Set(key, value);
        DesktopDive::SetCustomHeader("metadata_version",
                                     foundation::JsonValuesUtils::GetString(_launchParams, "meta_version"));
    }
    DesktopDive::Launch(body);
}

int32_t DiveGameEventsHandler::GetSoftCurrencyValue() const {
    return _softCurrencyEntry ? _softCurrencyEntry->currentValue() : 0;
}

// Builds the list afresh on each call. Without the vehicles manager it is empty; without the part
// type map each unlocked bike has just its "id".
foundation::JsonList DiveGameEventsHandler::GetUnlockedBikes() {
    foundation::JsonList bikes;
    auto vehicles = app::AppComponentRegistry::Get<meta::VehiclesManager>();
    auto map = app::DBList::GetItem<vehicles::VehiclePartTypeMap>();
    if (!vehicles) return bikes;
    using Get = std::shared_ptr<vehicles::VehiclePartTypeInfo> (vehicles::VehiclePartTypeMap::*)() const;
    // The names become key prefixes: an engine part at level 3 gives "engine_level" = 3.
    const std::pair<const char*, Get> types[] = {{"engine", &vehicles::VehiclePartTypeMap::engineInfo},
                                                 {"wheels", &vehicles::VehiclePartTypeMap::wheelsInfo},
                                                 {"rear", &vehicles::VehiclePartTypeMap::rearForkInfo},
                                                 {"front", &vehicles::VehiclePartTypeMap::frontForkInfo}};
    for (const auto& vehicle : vehicles->vehicles()) {
        if (!vehicle->isUnlocked) continue;
        auto bike = std::make_shared<foundation::Hash>();
        bike->Set("id", vehicle->id());
        for (const auto& [name, get] : types) {
            auto type = map ? ((*map).*get)() : nullptr;
            if (!type) continue;
            // Parts match by the identity of their type record, and the first match ends the
            // search; a bike without such a part lacks that key.
            for (const auto& part : vehicle->parts)
                if (part->partTypeInfo == type) {
                    bike->Set(engine::text::Format("{0}_level", name), part->level);
                    break;
                }
        }
        bikes.emplace_back(std::move(bike));
    }
    return bikes;
}

void DiveGameEventsHandler::Describe(engine::TypeBuilder<DiveGameEventsHandler>& type) {
    type.Base<app::AppComponent>();
}

namespace {

// Common body of the ad events. A null reason leaves the "reason" key out, which tells the
// failures to load or start from the other steps.
void RecordAdEvent(const char* name, const app::AdsGameEventContextData& context, const std::string* reason = nullptr) {
    foundation::Hash params;
    params.Set("id", context.placementId);
    params.Set("type", context.adType);
    if (reason) params.Set("reason", *reason);
    params.Set("source", context.source);
    DesktopDive::RecordEvent(name, params);
}

}  // namespace

void DiveAdsGameEventsHandler::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnRequested);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnLoaded);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnFailedToLoad);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnStarted);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnFailedToStart);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnFinished);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveAdsGameEventsHandler::OnFailedToFinish);
}

void DiveAdsGameEventsHandler::OnDeconstruct() {
    // After this no ad event reaches the handler.
    _gameEvents.Clear();
}

void DiveAdsGameEventsHandler::OnRequested(const app::AdRequestedGameEventData& event) {
    RecordAdEvent("adRequested", event.contextData);
}

void DiveAdsGameEventsHandler::OnLoaded(const app::AdLoadedGameEventData& event) {
    RecordAdEvent("adLoaded", event.contextData);
}

void DiveAdsGameEventsHandler::OnFailedToLoad(const app::AdFailedToLoadGameEventData& event) {
    RecordAdEvent("adFailedtoLoad", event.contextData, &event.error);
}

void DiveAdsGameEventsHandler::OnStarted(const app::AdStartedGameEventData& event) {
    RecordAdEvent("adStarted", event.contextData);
}

void DiveAdsGameEventsHandler::OnFailedToStart(const app::AdFailedToStartGameEventData& event) {
    RecordAdEvent("adFailedtoStart", event.contextData, &event.error);
}

void DiveAdsGameEventsHandler::OnFinished(const app::AdFinishedGameEventData& event) {
    RecordAdEvent("adFinished", event.contextData);
}

// A watch cancelled after its start counts as finished.
void DiveAdsGameEventsHandler::OnFailedToFinish(const app::AdFailedToFinishGameEventData& event) {
    RecordAdEvent("adFinished", event.contextData);
}

void DiveAdsGameEventsHandler::Describe(engine::TypeBuilder<DiveAdsGameEventsHandler>& type) {
    type.Base<app::AppComponent>();
}

// Subscribes to each source that exists; a missing manager or entry only leaves its header unset.
// Nothing is set here directly, so a header holds no value until a callback runs.
void DiveCustomParamsHandler::OnConstruct() {
    _currenciesManager = app::AppComponentRegistry::Get<meta::CurrenciesManager>();
    _energyCurrencyEntry = MapEntry(_currenciesManager, &meta::CurrencyMap::energyCurrencyInfo);
    _ranksManager = app::AppComponentRegistry::Get<meta::RanksManager>();
    _playerLevelManager = app::AppComponentRegistry::Get<meta::PlayerLevelManager>();
    // The callbacks hold their source weakly: a shared pointer stored in the source's own event
    // would keep that source alive through itself.
    if (_energyCurrencyEntry)
        _energyChanged = _energyCurrencyEntry->changed.Subscribe([entry = std::weak_ptr(_energyCurrencyEntry)] {
            if (auto energy = entry.lock()) DesktopDive::SetCustomHeader("energy_currency", energy->currentValue());
        });
    if (_ranksManager)
        _ranksChanged = _ranksManager->changed.Subscribe([ranks = std::weak_ptr(_ranksManager)] {
            auto manager = ranks.lock();
            if (!manager) return;
            const auto& division = manager->currentDivision();
            // Sent counting from 1, so index 0 becomes 1 and 0 is left to mean no division.
            DesktopDive::SetCustomHeader("division_before", division ? division->index + 1 : 0);
        });
    if (_playerLevelManager)
        _levelChanged = _playerLevelManager->changed.Subscribe([level = std::weak_ptr(_playerLevelManager)] {
            if (auto manager = level.lock()) DesktopDive::SetCustomHeader("player_level", manager->currentLevel);
        });
}

void DiveCustomParamsHandler::OnDeconstruct() {
    // The subscriptions go before the managers they came from are released.
    _energyChanged = {};
    _ranksChanged = {};
    _levelChanged = {};
    _energyCurrencyEntry = nullptr;
    _currenciesManager = nullptr;
    _ranksManager = nullptr;
    _playerLevelManager = nullptr;
}

void DiveCustomParamsHandler::Describe(engine::TypeBuilder<DiveCustomParamsHandler>& type) {
    type.Base<app::AppComponent>();
}

void DiveScreenEventHandler::OnConstruct() {
    _activeFormListener = std::make_unique<forms::ActiveFormListener>();
    _activeFormListener->Construct();
    // The raw pointer is valid because this handler owns the listener and drops the subscription
    // before destroying it. A change that leaves no active screen reports nothing.
    _activeChanged = _activeFormListener->changed.Subscribe([listener = _activeFormListener.get()] {
        if (const auto& screen = listener->activeScreenInfo()) DesktopDive::ScreenViewed(screen->name());
    });
}

void DiveScreenEventHandler::OnDeconstruct() {
    // Must precede the listener's end, since the callback uses a raw pointer to it.
    _activeChanged = {};
    // The member is already null while Deconstruct runs, and the listener is destroyed at the end
    // of this statement; a second call does nothing.
    if (_activeFormListener) std::exchange(_activeFormListener, nullptr)->Deconstruct();
}

void DiveScreenEventHandler::Describe(engine::TypeBuilder<DiveScreenEventHandler>& type) {
    type.Base<app::AppComponent>();
}

namespace {

// Gives the action only when it is of the known base type and marked as a tutorial one, otherwise
// null, also for null data. The pointer is borrowed from the event's data and must not outlive it.
const server::ActionDataItemBase* TutorialAction(const std::shared_ptr<server::IActionData>& data) {
    const auto* action = dynamic_cast<const server::ActionDataItemBase*>(data.get());
    return action && action->isTutorialAction ? action : nullptr;
}

// An action without a group is reported with an empty "id". The step goes in as its index, which
// counts from 0.
foundation::Hash TutorialParams(const server::ActionDataItemBase& action, bool withStep) {
    foundation::Hash params;
    params.Set("id", action.group.value_or(""));
    if (withStep) params.Set("step_id", action.tutorialActionIndex);
    return params;
}

}  // namespace

void DiveTutorialGameEventsHandler::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveTutorialGameEventsHandler::OnActionStarted);
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DiveTutorialGameEventsHandler::OnActionCompleted);
}

void DiveTutorialGameEventsHandler::OnDeconstruct() {
    _gameEvents.Clear();
}

void DiveTutorialGameEventsHandler::OnActionStarted(const server::ActionStartedGameEventData& event) {
    const auto* action = TutorialAction(event.actionData);
    // Only the first step opens a group, so the later steps report no start.
    if (action && action->tutorialActionIndex == 0)
        DesktopDive::RecordEvent("tutorialStarted", TutorialParams(*action, false));
}

// Each finished step is reported, and the last one also ends the group, after its own step event.
// A group of one step therefore gives both events at once.
void DiveTutorialGameEventsHandler::OnActionCompleted(const server::ActionCompletedGameEventData& event) {
    const auto* action = TutorialAction(event.actionData);
    if (!action) return;
    DesktopDive::RecordEvent("tutorialStepCompleted", TutorialParams(*action, true));
    // With a group size of 3 the indexes are 0, 1 and 2, so finishing index 2 completes it.
    if (action->tutorialGroupSize == action->tutorialActionIndex + 1)
        DesktopDive::RecordEvent("tutorialCompleted", TutorialParams(*action, true));
}

void DiveTutorialGameEventsHandler::Describe(engine::TypeBuilder<DiveTutorialGameEventsHandler>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::entry
