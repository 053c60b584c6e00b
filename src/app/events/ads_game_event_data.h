#pragma once

#include <string>

#include "app/events/game_event_data.h"

namespace mv8k::app {

// Which ad a watch is about, for the analytics of its events.
struct AdsGameEventContextData {
    std::string placementId;
    std::string adType;
    std::string source;
};

// A watch started.
struct AdRequestedGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
};
// A ready ad is about to be shown.
struct AdLoadedGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
};
// The ad started showing.
struct AdStartedGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
};
// A watch ended as succeeded or cancelled.
struct AdFinishedGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
};
// No ad was available.
struct AdFailedToLoadGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
    std::string error;
};
// A watch ended as failed.
struct AdFailedToStartGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
    std::string error;
};
// A simulated watch was cancelled after its start.
struct AdFailedToFinishGameEventData : IGameEventData {
    AdsGameEventContextData contextData;
};

}  // namespace mv8k::app
