/*
 * Answers what one currency shows at this moment by passing its snapshot to the controllers it
 * holds. No result is stored, so replacing currencyData is enough to change the answers. Without a
 * snapshot or a controller they fall back to 0, empty text, false or a default date, so a view can
 * read an entry before the server has sent anything.
 */
#include "meta/currencies/currency_entry.h"

#include "app/timing/sync_timer_utils.h"
#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"

namespace mv8k::meta {

int32_t CurrencyEntry::currentValue() const {
    // emptyValue rests on this fallback: without data the value is 0 and the entry counts as
    // empty.
    return currencyData && currencyController ? currencyController->GetCurrentValue(*currencyData) : 0;
}

int32_t CurrencyEntry::maxValue() const {
    return currencyData && currencyController ? currencyController->GetMaxValue(*currencyData) : 0;
}

std::string CurrencyEntry::formattedValue() const {
    return currencyData && currencyController ? currencyController->GetFormattedValue(*currencyData) : std::string();
}

bool CurrencyEntry::isUnlimited() const {
    return currencyData && currencyController && currencyController->IsUnlimited(*currencyData);
}

engine::DateTime CurrencyEntry::GetNextTickDate() const {
    return currencyData && fillController ? fillController->GetNextTickDate(*currencyData) : engine::DateTime();
}

engine::DateTime CurrencyEntry::GetRefillDate() const {
    return currencyData && fillController ? fillController->GetFullDate(*currencyData) : engine::DateTime();
}

float CurrencyEntry::GetNextTickRemain() const {
    if (!timer) return 0;
    // For a full balance GetNextTickDate gives the base fill date, so the result is 0 once that
    // date has passed.
    return app::SyncTimerUtils::GetLeftSeconds(*timer, GetNextTickDate());
}

void CurrencyEntry::Describe(engine::TypeBuilder<CurrencyEntry>& type) {
    type.Base<foundation::IChangeable>()
        .Property("info", [](const CurrencyEntry& entry) { return entry.info; })
        .Property("currencyData", [](const CurrencyEntry& entry) { return entry.currencyData; })
        .Property("currentValue", &CurrencyEntry::currentValue)
        .Property("maxValue", &CurrencyEntry::maxValue)
        .Property("emptyValue", &CurrencyEntry::emptyValue)
        .Property("formattedValue", &CurrencyEntry::formattedValue)
        .Property("isUnlimited", &CurrencyEntry::isUnlimited)
        .Property("isContextCurrency", [](const CurrencyEntry& entry) { return entry.isContextCurrency; });
}

}  // namespace mv8k::meta
