/*
 * Works out what a currency balance is at this moment, when it next gains a unit and when it is
 * full. A refilling balance is not advanced step by step: it is derived from the server's base
 * value, the base date and the clock of MetaTimer on each call, so two calls can differ without
 * new data. RootCurrencyController finds the class of a snapshot by dynamic_cast and forwards to
 * the typed controller, which does its arithmetic through the static functions of Utils.
 * Forwarding works only between OnConstruct and OnDeconstruct, the span in which the typed
 * controllers exist.
 */
#include "meta/currencies/currency_controllers.h"

#include <algorithm>
#include <cmath>

#include "app/features/app_node.h"
#include "app/timing/sync_timer_utils.h"
#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "meta/timer/meta_timer.h"

namespace mv8k::meta {
namespace {

// x − m·floor(x/m): never negative for m > 0.
float Mod(float x, float m) {
    return x - m * std::floor(x / m);
}

int32_t Truncate(float value) {
    // Casting a float outside the int32_t range is undefined, so the limits are handled before the
    // cast. The negated comparison also catches NaN, which becomes 0; a value at or below the
    // minimum becomes the minimum.
    if (!(value > -2147483648.0f)) return value != value ? 0 : -2147483647 - 1;
    // As a float, 2147483647 rounds up to 2147483648, so >= stops the first value that no longer
    // fits.
    if (value >= 2147483647.0f) return 2147483647;
    return static_cast<int32_t>(value);
}

}  // namespace

std::string SimpleCurrencyController::GetFormattedValue(const SimpleCurrencyData& data) {
    return engine::text::FormatInteger(data.currencyValue, "N0");
}

float FillableCurrencyController::Utils::GetElapsed(const app::ISyncTimer& timer, const FillableCurrencyData& data) {
    return app::SyncTimerUtils::GetElapsedSeconds(timer, data.baseFillDate);
}

float FillableCurrencyController::Utils::GetValue(const app::ISyncTimer& timer, const FillableCurrencyData& data) {
    if (data.isUnlimited) return static_cast<float>(data.maxValue);
    // A balance at or above the maximum is returned as it stands, not cut down: 15 of 10 stays 15,
    // and time adds nothing to it.
    if (data.baseFillValue >= static_cast<float>(data.maxValue)) return data.baseFillValue;
    // A rate of 0 or less means no refill and also avoids the division. With base 3, rate 60 and
    // 150 seconds elapsed the refill is 2.5 and the balance 5.5, which GetCurrentValue cuts to 5.
    const float refill = data.fillRate > 0 ? GetElapsed(timer, data) / data.fillRate : 0;
    return std::clamp(data.baseFillValue + refill, 0.0f, static_cast<float>(data.maxValue));
}

bool FillableCurrencyController::Utils::IsFull(const app::ISyncTimer& timer, const FillableCurrencyData& data) {
    return GetValue(timer, data) >= static_cast<float>(data.maxValue);
}

// The time until the unrounded balance reaches its next whole number. With a whole base value this is
// fillRate − (elapsed mod fillRate); a fractional base value shifts the phase, which stays within one period.
float FillableCurrencyController::Utils::GetNextTickTimeLeft(const app::ISyncTimer& timer,
                                                             const FillableCurrencyData& data) {
    if (!(data.fillRate > 0)) return 0;
    // With rate 60, base 2.25 and 30 seconds elapsed the sum is 165 and the phase 45, which leaves
    // 15 seconds, the time in which 2.75 grows to 3. Exactly on a whole unit the phase is 0 and a
    // full period is returned.
    const float phase = Mod(GetElapsed(timer, data) + data.baseFillValue * data.fillRate, data.fillRate);
    return data.fillRate - phase;
}

float FillableCurrencyController::Utils::GetFullTimeLeft(const app::ISyncTimer& timer,
                                                         const FillableCurrencyData& data) {
    // With maximum 10, base 4, rate 60 and 90 seconds elapsed, 360 − 90 leaves 270 seconds. Past
    // the full moment the result is negative, so GetFullDate asks IsFull first.
    return (static_cast<float>(data.maxValue) - data.baseFillValue) * data.fillRate - GetElapsed(timer, data);
}

int32_t FillableCurrencyController::GetCurrentValue(const FillableCurrencyData& data) {
    return Truncate(Utils::GetValue(*timer, data));
}

std::string FillableCurrencyController::GetFormattedValue(const FillableCurrencyData& data) {
    return engine::text::Format("{0}/{1}", GetCurrentValue(data), data.maxValue);
}

engine::DateTime FillableCurrencyController::GetNextTickDate(const FillableCurrencyData& data) {
    // A full balance has no next tick, and the base date is given in its place. IsFull also covers
    // an unlimited balance, whose value equals its maximum.
    if (Utils::IsFull(*timer, data)) return data.baseFillDate;
    return timer->now().AddSeconds(Utils::GetNextTickTimeLeft(*timer, data));
}

engine::DateTime FillableCurrencyController::GetFullDate(const FillableCurrencyData& data) {
    if (Utils::IsFull(*timer, data)) return data.baseFillDate;
    return timer->now().AddSeconds(Utils::GetFullTimeLeft(*timer, data));
}

void RootCurrencyController::OnConstruct() {
    auto metaTimer = node()->GetComponent<MetaTimer>();
    engine::Check(metaTimer != nullptr, "The currencies need the meta timer");
    _simpleCurrencyController = std::make_shared<SimpleCurrencyController>();
    _fillableCurrencyController = std::make_shared<FillableCurrencyController>(metaTimer->timer());
    // A second instance of the same class on the same timer; it holds no other state, so both give
    // the same answers.
    _fillController = std::make_shared<FillableCurrencyController>(metaTimer->timer());
}

void RootCurrencyController::OnDeconstruct() {
    _simpleCurrencyController = nullptr;
    _fillableCurrencyController = nullptr;
    _fillController = nullptr;
}

int32_t RootCurrencyController::GetCurrentValue(const ICurrencyData& data) {
    if (auto* simple = dynamic_cast<const SimpleCurrencyData*>(&data))
        return _simpleCurrencyController->GetCurrentValue(*simple);
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillableCurrencyController->GetCurrentValue(*fillable);
    return 0;
}

int32_t RootCurrencyController::GetMaxValue(const ICurrencyData& data) {
    if (auto* simple = dynamic_cast<const SimpleCurrencyData*>(&data))
        return _simpleCurrencyController->GetMaxValue(*simple);
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillableCurrencyController->GetMaxValue(*fillable);
    return 0;
}

std::string RootCurrencyController::GetFormattedValue(const ICurrencyData& data) {
    if (auto* simple = dynamic_cast<const SimpleCurrencyData*>(&data))
        return _simpleCurrencyController->GetFormattedValue(*simple);
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillableCurrencyController->GetFormattedValue(*fillable);
    return {};
}

bool RootCurrencyController::IsUnlimited(const ICurrencyData& data) {
    if (auto* simple = dynamic_cast<const SimpleCurrencyData*>(&data))
        return _simpleCurrencyController->IsUnlimited(*simple);
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillableCurrencyController->IsUnlimited(*fillable);
    return false;
}

engine::DateTime RootCurrencyController::GetNextTickDate(const ICurrencyData& data) {
    // A plain balance does not tick, so it gets a default DateTime like any other class.
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillController->GetNextTickDate(*fillable);
    return {};
}

engine::DateTime RootCurrencyController::GetFullDate(const ICurrencyData& data) {
    if (auto* fillable = dynamic_cast<const FillableCurrencyData*>(&data))
        return _fillController->GetFullDate(*fillable);
    return {};
}

void RootCurrencyController::Describe(engine::TypeBuilder<RootCurrencyController>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
