/*
 * Computes the value between two endpoints for float and int sources, clamped to the endpoints or
 * extrapolated beyond them. Both kinds share one interpolation in float; the int source then
 * floors the result and limits it to the range of int.
 */
#include "binding/library/data_source_lerp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/type_builder.h"

namespace mv8k::binding {

namespace {
float Interpolate(float from, float to, float time) {
    return from + (to - from) * time;
}
int FloorToInt(float value) {
    // Must come first: NaN fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    const float floored = std::floor(value);
    if (floored <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The largest int becomes 2147483648 as a float, one above the range, so equality has to be
    // caught here as well.
    if (floored >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}
}  // namespace

// Registers the shared members under the concrete type D; the casts turn pointers to base members
// into pointers to members of D.
template <class T>
template <class D>
void DataSourceLerpBase<T>::DescribeLerp(engine::TypeBuilder<D>& type) {
    type.template Base<DataSource>()
        .Field("_from", static_cast<T D::*>(&DataSourceLerpBase<T>::_from))
        .Field("_to", static_cast<T D::*>(&DataSourceLerpBase<T>::_to))
        .Field("_time", static_cast<float D::*>(&DataSourceLerpBase<T>::_time))
        .Property("from", &D::from, &D::SetFrom)
        .Property("to", &D::to, &D::SetTo)
        .Property("time", &D::time, &D::SetTime)
        .Property("value", &D::value)
        .Property("valueUnclamped", &D::valueUnclamped);
}

void DataSourceLerpFloat::Describe(engine::TypeBuilder<DataSourceLerpFloat>& type) {
    DescribeLerp(type);
}

float DataSourceLerpFloat::Lerp(float from, float to, float time) const {
    return Interpolate(from, to, std::clamp(time, 0.0f, 1.0f));
}

float DataSourceLerpFloat::LerpUnclamped(float from, float to, float time) const {
    return Interpolate(from, to, time);
}

void DataSourceLerpInt::Describe(engine::TypeBuilder<DataSourceLerpInt>& type) {
    DescribeLerp(type);
}

int DataSourceLerpInt::Lerp(int from, int to, float time) const {
    // From 0 to 10 at 0.37 gives 3; from 0 to -10 at 0.25 gives -2.5 and so -3.
    return FloorToInt(Interpolate(static_cast<float>(from), static_cast<float>(to), std::clamp(time, 0.0f, 1.0f)));
}

int DataSourceLerpInt::LerpUnclamped(int from, int to, float time) const {
    // Time 1.5 from 0 to 10 gives 15.
    return FloorToInt(Interpolate(static_cast<float>(from), static_cast<float>(to), time));
}

}  // namespace mv8k::binding
