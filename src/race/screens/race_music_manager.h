#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "forms/screens/go_home_button.h"
#include "race/core/race_game_events.h"

namespace mv8k::forms {
class MusicManager;
}

namespace mv8k::race {

class RaceMusicMap;

// Ride music from the start, the fail clip on every crash event, the finish clip on every finish event.
class RaceMusicManager : public app::AppComponent,
                         public app::IGameEventHandler<RaceCrashGameEventData>,
                         public app::IGameEventHandler<RaceFinishEnterGameEventData> {
public:
    void HandleEvent(const RaceCrashGameEventData& eventData) override;
    void HandleEvent(const RaceFinishEnterGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<RaceMusicManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<RaceMusicMap> _musicMap;
    std::shared_ptr<forms::MusicManager> _musicManager;
};

// While a race is loaded the home button only closes popups.
class RaceHomeButtonHandler : public app::AppComponent, public forms::IHomeButtonHandler {
public:
    bool GoHome() override;

    static void Describe(engine::TypeBuilder<RaceHomeButtonHandler>& type);
};

}  // namespace mv8k::race
