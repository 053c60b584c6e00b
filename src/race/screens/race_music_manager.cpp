/*
 * Switches the music as the race moves from riding to a crash or a finish. OnConstruct fetches the
 * clips and the player, subscribes to both events and starts the ride clip; each handler then asks
 * the same player for another clip. Without a map or a music manager the component stays silent.
 */
#include "race/screens/race_music_manager.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/type_builder.h"
#include "forms/music/music_manager.h"

namespace mv8k::race {

void RaceMusicManager::HandleEvent(const RaceCrashGameEventData&) {
    if (_musicManager && _musicMap) _musicManager->PlayMusic(_musicMap->failAudioClip);
}

void RaceMusicManager::HandleEvent(const RaceFinishEnterGameEventData&) {
    if (_musicManager && _musicMap) _musicManager->PlayMusic(_musicMap->finishAudioClip);
}

void RaceMusicManager::OnConstruct() {
    const auto& maps = app::DBList::GetItems<RaceMusicMap>();
    // The first map in the database wins; further ones are ignored.
    _musicMap = maps.empty() ? nullptr : maps.front();
    _musicManager = app::AppComponentRegistry::Get<forms::MusicManager>();
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceCrashGameEventData>(*this);
    _gameEvents += app::GameEventsRegistry::Subscribe<RaceFinishEnterGameEventData>(*this);
    if (_musicManager && _musicMap) _musicManager->PlayMusic(_musicMap->raceAudioClip);
}

void RaceMusicManager::OnDeconstruct() {
    // Ends the delivery of events to this object, which was subscribed by reference.
    _gameEvents.Clear();
}

void RaceMusicMap::Describe(engine::TypeBuilder<RaceMusicMap>& type) {
    type.Base<app::DBItem>()
        .Field("raceAudioClip", &RaceMusicMap::raceAudioClip)
        .Field("failAudioClip", &RaceMusicMap::failAudioClip)
        .Field("finishAudioClip", &RaceMusicMap::finishAudioClip);
}

void RaceMusicManager::Describe(engine::TypeBuilder<RaceMusicManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
