/*
 * Registers the meta clock and the feature that adds it, under "Timer." names.
 */
#include "meta/register_feature_types.h"
#include "meta/timer/meta_timer.h"

namespace mv8k::meta {

void RegisterTimerTypes() {
    using namespace registration;
    Add<MetaTimer>("Timer.MetaTimer");
    Add<TimerFeature>("Timer.TimerFeature");
}

}  // namespace mv8k::meta
