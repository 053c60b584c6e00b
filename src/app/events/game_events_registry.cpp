/*
 * Holds the one manager, created on first use; Reset replaces it, so a reference obtained from
 * Manager earlier dangles afterwards.
 */
#include "app/events/game_events_registry.h"

namespace mv8k::app::GameEventsRegistry {
namespace {

std::unique_ptr<GameEventsManager>& Instance() {
    static auto manager = std::make_unique<GameEventsManager>();
    return manager;
}

}  // namespace

GameEventsManager& Manager() {
    return *Instance();
}

void Reset() {
    Instance() = std::make_unique<GameEventsManager>();
}

}  // namespace mv8k::app::GameEventsRegistry
