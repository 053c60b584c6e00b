/*
 * Registers the counter entry, the counters manager and the counters feature under names that
 * start with "Counters.".
 */
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterCountersTypes() {
    using namespace registration;
    Add<CounterEntry>("Counters.CounterEntry");
    Add<CountersManager>("Counters.CountersManager");
    Add<MetaCountersFeature>("Counters.MetaCountersFeature");
}

}  // namespace mv8k::meta
