#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "race/core/race_game_events.h"

namespace mv8k::engine {
class AudioClip;
}
namespace mv8k::forms {
class MusicManager;
}

namespace mv8k::race {

// The ride, fail and finish music.
class RaceMusicMap : public app::DBItem {
public:
    engine::Handle<engine::AudioClip> raceAudioClip;
    engine::Handle<engine::AudioClip> failAudioClip;
    engine::Handle<engine::AudioClip> finishAudioClip;

    static void Describe(engine::TypeBuilder<RaceMusicMap>& type);
};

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
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::race
