/*
 * Reads a counter through its controller each time it is asked, so the value follows the clock
 * without being stored, and exposes id, validity and value as properties for the type system.
 */
#include "meta/counters/counter_entry.h"

#include "engine/core/type_builder.h"

namespace mv8k::meta {

int32_t CounterEntry::GetCurrentValue() const {
    return IsValid() ? counterController->GetCurrentValue(*counterData) : 0;
}

engine::DateTime CounterEntry::GetNextTickDate() const {
    return IsValid() ? counterController->GetNextTickDate(*counterData) : engine::DateTime{};
}

void CounterEntry::Describe(engine::TypeBuilder<CounterEntry>& type) {
    type.Base<foundation::IChangeable>()
        .Property("id", [](const CounterEntry& entry) { return entry.id; })
        .Property("isValid", &CounterEntry::IsValid)
        .Property("currentValue", &CounterEntry::GetCurrentValue);
}

}  // namespace mv8k::meta
