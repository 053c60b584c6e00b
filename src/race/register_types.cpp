#include "race/register_types.h"

#include "race/events/race_events_queue_manager.h"
#include "race/input/race_input.h"
#include "race/objects/camera_area.h"
#include "race/race_content_check.h"
#include "race/register_feature_types.h"

namespace mv8k::race {

void RegisterTypes() {
    RegisterLinesTypes();
    RegisterBenchTypes();
    RegisterCoreTypes();
    RegisterGhostsTypes();
    RegisterObjectsTypes();
    AddContentChecks();
}

void ResetState() {
    RaceInput::Reset();
    CameraArea::current().clear();
}

}  // namespace mv8k::race
