#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/value_traits.h"
#include "foundation/collections/lazy_sequence.h"

namespace mv8k::foundation {

// An operator needed an element and the sequence had none.
class EmptyListException : public engine::Fault {
public:
    EmptyListException() : engine::Fault("The source sequence is empty") {}
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// An element seen as T: std::nullopt when it is present but no T, T{} when it is absent.
template <class T, class E>
std::optional<T> CastElement(const E& element) {
    if constexpr (std::is_same_v<E, engine::Value>) {
        if (element.isNone()) return T{};
        if constexpr (IsSharedPtr<T>::value) {
            auto object = element.template AsShared<typename T::element_type>();
            return object ? std::optional<T>(std::move(object)) : std::nullopt;
        } else {
            return engine::FromValue<T>(element);
        }
    } else if constexpr (IsSharedPtr<E>::value && IsSharedPtr<T>::value) {
        if (!element) return T{};
        auto cast = std::dynamic_pointer_cast<typename T::element_type>(element);
        return cast ? std::optional<T>(std::move(cast)) : std::nullopt;
    } else if constexpr (std::is_pointer_v<E> && std::is_pointer_v<T>) {
        if (!element) return T{};
        auto* cast = dynamic_cast<T>(element);
        return cast ? std::optional<T>(cast) : std::nullopt;
    } else {
        static_assert(std::is_convertible_v<const E&, T>, "no cast between these element types");
        return T(element);
    }
}
}  // namespace detail

// Sequence operators. The lazy ones (Where, Select, SelectMany, Cast) read nothing until enumerated and
// read the source anew on every enumeration. Min, Max and First throw EmptyListException for no element.
namespace LinqReplacement {

template <std::ranges::input_range R, class F>
auto Where(R&& list, F selector) {
    using E = std::ranges::range_value_t<R>;
    return MakeLazySequence(std::forward<R>(list), [selector = std::move(selector)](const E& e) {
        return selector(e) ? std::optional<E>(e) : std::nullopt;
    });
}

template <std::ranges::input_range R, class F>
auto Select(R&& list, F selector) {
    using E = std::ranges::range_value_t<R>;
    using Result = std::decay_t<std::invoke_result_t<const F&, const E&>>;
    return MakeLazySequence(std::forward<R>(list), [selector = std::move(selector)](const E& e) {
        return std::optional<Result>(selector(e));
    });
}

template <std::ranges::input_range R, class F>
auto SelectMany(R&& list, F selector) {
    using Source = std::views::all_t<R>;
    return SelectManySequence<Source, F>(std::views::all(std::forward<R>(list)), std::move(selector));
}

// Each element as T; an absent element passes as absent; one of another type is a Fault when reached.
template <class T, std::ranges::input_range R>
auto Cast(R&& list) {
    using E = std::ranges::range_value_t<R>;
    return MakeLazySequence(std::forward<R>(list), [](const E& e) {
        auto cast = detail::CastElement<T>(e);
        if (!cast) engine::ThrowFault("Specified cast is not valid");
        return cast;
    });
}

template <std::ranges::input_range R>
bool Any(R&& list) {
    return std::ranges::begin(list) != std::ranges::end(list);
}

template <std::ranges::input_range R, class F>
bool Any(R&& list, const F& selector) {
    for (auto&& e : list)
        if (selector(e)) return true;
    return false;
}

template <std::ranges::input_range R>
int Count(R&& list) {
    int count = 0;
    for ([[maybe_unused]] auto&& e : list) ++count;
    return count;
}

template <std::ranges::input_range R, class F>
int Count(R&& list, const F& selector) {
    int count = 0;
    for (auto&& e : list)
        if (selector(e)) ++count;
    return count;
}

template <std::ranges::input_range R, class V>
bool Contains(R&& list, const V& source) {
    for (auto&& e : list)
        if (e == source) return true;
    return false;
}

template <std::ranges::input_range R>
auto First(R&& enumerable) {
    for (auto&& e : enumerable) return std::ranges::range_value_t<R>(e);
    throw EmptyListException();
}

template <std::ranges::input_range R, class F>
auto First(R&& enumerable, const F& selector) {
    for (auto&& e : enumerable)
        if (selector(e)) return std::ranges::range_value_t<R>(e);
    throw EmptyListException();
}

template <std::ranges::input_range R>
auto FirstOrDefault(R&& list) {
    for (auto&& e : list) return std::ranges::range_value_t<R>(e);
    return std::ranges::range_value_t<R>{};
}

template <std::ranges::input_range R, class F>
auto FirstOrDefault(R&& list, const F& selector) {
    for (auto&& e : list)
        if (selector(e)) return std::ranges::range_value_t<R>(e);
    return std::ranges::range_value_t<R>{};
}

// 32-bit integer sums wrap on overflow; float sums add in single precision from 0, in order.
template <std::ranges::input_range R, class F>
auto Sum(R&& list, const F& selector) {
    using Key = std::invoke_result_t<const F&, std::ranges::range_reference_t<R>>;
    if constexpr (std::is_floating_point_v<Key>) {
        float sum = 0;
        for (auto&& e : list) sum += static_cast<float>(selector(e));
        return sum;
    } else {
        uint32_t sum = 0;
        for (auto&& e : list) sum += static_cast<uint32_t>(static_cast<int32_t>(selector(e)));
        return static_cast<int32_t>(sum);
    }
}

namespace extremes {
// Plain comparison: a NaN never replaces the result, and a NaN first value stays to the end.
template <bool greater, std::ranges::input_range R, class F>
auto Extreme(R&& list, const F& selector) {
    using Key = std::decay_t<std::invoke_result_t<const F&, std::ranges::range_reference_t<R>>>;
    std::optional<Key> result;
    for (auto&& e : list) {
        const Key value = selector(e);
        if (!result || (greater ? value > *result : value < *result)) result = value;
    }
    if (!result) throw EmptyListException();
    return *result;
}
}  // namespace extremes

template <std::ranges::input_range R, class F>
auto Min(R&& list, const F& selector) {
    return extremes::Extreme<false>(std::forward<R>(list), selector);
}

template <std::ranges::input_range R, class F>
auto Max(R&& list, const F& selector) {
    return extremes::Extreme<true>(std::forward<R>(list), selector);
}

template <std::ranges::input_range R>
auto Max(R&& list) {
    return extremes::Extreme<true>(std::forward<R>(list), [](const auto& e) { return e; });
}

// The elements in an array of exactly their number.
template <std::ranges::input_range R>
auto ToArray(R&& source) {
    std::vector<std::ranges::range_value_t<R>> result;
    if constexpr (std::ranges::sized_range<R>) result.reserve(std::ranges::size(source));
    for (auto&& e : source) result.push_back(e);
    result.shrink_to_fit();
    return result;
}

}  // namespace LinqReplacement
}  // namespace mv8k::foundation
