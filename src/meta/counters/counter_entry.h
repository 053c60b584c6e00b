#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time/date_time.h"
#include "meta/counters/counter_controllers.h"
#include "meta/timer/event_date_entry.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The live view of one counter. Entries are pooled: one held across a reload of the counters may stand
// for another counter afterwards, so holders look it up again when the manager changes.
class CounterEntry : public server::EntryBase {
public:
    std::string id;
    std::shared_ptr<ICounterData> counterData;
    std::shared_ptr<IAnyCounterController> counterController;
    EventDateEntry updateEvent;  // the next refill, reused across reloads

    bool IsValid() const { return counterController && counterData; }
    // 0 when not valid.
    int32_t GetCurrentValue() const;
    // The zero date-time when not valid.
    engine::DateTime GetNextTickDate() const;

    static void Describe(engine::TypeBuilder<CounterEntry>& type);
};

}  // namespace mv8k::meta
