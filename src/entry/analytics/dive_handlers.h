#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/events/ads_game_event_data.h"
#include "engine/core/event.h"
#include "forms/tracking/active_form_listener.h"
#include "foundation/json/hash.h"
#include "meta/core/meta_events.h"
#include "server/actions/action_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {
class CurrenciesManager;
class CurrencyEntry;
class PlayerLevelManager;
class RanksManager;
}  // namespace mv8k::meta

namespace mv8k::entry {

// The first login of the run: who plays, the session and the launch with the server's launch parameters.
class DiveGameEventsHandler final : public app::AppComponent,
                                    public std::enable_shared_from_this<DiveGameEventsHandler> {
public:
    void SetLaunchParams(std::shared_ptr<foundation::Hash> params) { _launchParams = std::move(params); }
    const std::shared_ptr<foundation::Hash>& launchParams() const { return _launchParams; }
    // The soft currency's balance, 0 without one.
    int32_t GetSoftCurrencyValue() const;
    // The unlocked bikes, each as its "id" and the levels of its engine, wheels, rear and front fork as
    // "engine_level", "wheels_level", "rear_level" and "front_level", for the part types it has.
    static foundation::JsonList GetUnlockedBikes();

    static void Describe(engine::TypeBuilder<DiveGameEventsHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnLogin(const meta::LoginGameEventData& event);

    std::shared_ptr<meta::CurrenciesManager> _currenciesManager;
    std::shared_ptr<meta::CurrencyEntry> _softCurrencyEntry;
    std::shared_ptr<meta::CurrencyEntry> _energyCurrencyEntry;
    std::shared_ptr<foundation::Hash> _launchParams;
    engine::Subscriptions _gameEvents;
};

// Every step of an ad watch, with the ad's placement, type and source.
class DiveAdsGameEventsHandler final : public app::AppComponent,
                                       public std::enable_shared_from_this<DiveAdsGameEventsHandler> {
public:
    static void Describe(engine::TypeBuilder<DiveAdsGameEventsHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnRequested(const app::AdRequestedGameEventData& event);
    void OnLoaded(const app::AdLoadedGameEventData& event);
    void OnFailedToLoad(const app::AdFailedToLoadGameEventData& event);
    void OnStarted(const app::AdStartedGameEventData& event);
    void OnFailedToStart(const app::AdFailedToStartGameEventData& event);
    void OnFinished(const app::AdFinishedGameEventData& event);
    void OnFailedToFinish(const app::AdFailedToFinishGameEventData& event);

    engine::Subscriptions _gameEvents;
};

// Keeps the headers of every event up to date: energy, the division before a race, the player's level. Each
// is sent first when its source first changes.
class DiveCustomParamsHandler final : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<DiveCustomParamsHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<meta::CurrencyEntry> _energyCurrencyEntry;
    std::shared_ptr<meta::CurrenciesManager> _currenciesManager;
    std::shared_ptr<meta::RanksManager> _ranksManager;
    std::shared_ptr<meta::PlayerLevelManager> _playerLevelManager;
    engine::Subscription _energyChanged;
    engine::Subscription _ranksChanged;
    engine::Subscription _levelChanged;
};

// Each screen that becomes the active one, by its record's name.
class DiveScreenEventHandler final : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<DiveScreenEventHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::unique_ptr<forms::ActiveFormListener> _activeFormListener;
    engine::Subscription _activeChanged;
};

// The start, the steps and the end of each tutorial group of the action queue.
class DiveTutorialGameEventsHandler final : public app::AppComponent,
                                            public std::enable_shared_from_this<DiveTutorialGameEventsHandler> {
public:
    static void Describe(engine::TypeBuilder<DiveTutorialGameEventsHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnActionStarted(const server::ActionStartedGameEventData& event);
    void OnActionCompleted(const server::ActionCompletedGameEventData& event);
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::entry
