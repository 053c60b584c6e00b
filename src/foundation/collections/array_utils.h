#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "foundation/collections/comparers.h"
#include "foundation/collections/lazy_sequence.h"
#include "foundation/collections/linq_replacement.h"
#include "foundation/collections/selection_collection.h"

namespace mv8k::foundation {

namespace detail {
template <class T>
bool IsAbsent(const T& e) {
    if constexpr (std::is_same_v<T, engine::Value>)
        return e.isNone();
    else if constexpr (requires { e.isAssigned(); })
        return !e.isAssigned();
    else
        return e == nullptr;
}

// Absent, or an engine object that was destroyed.
template <class T>
bool IsNullObject(const T& e) {
    if constexpr (std::is_same_v<T, engine::Value>)
        return e.isNull();
    else
        return e == nullptr;
}

template <class L>
int CountOf(const L& list) {
    return static_cast<int>(std::ranges::size(list));
}
}  // namespace detail

// Operations on lists (std::vector and other random-access ranges), sequences (input ranges) and maps.
// Default means the element type's value-initialised value. Sorts are stable, and NaN keys order lowest.
namespace ArrayUtils {

template <std::ranges::sized_range L>
bool Any(const L& list) {
    return std::ranges::size(list) > 0;
}

template <std::ranges::random_access_range L, class F>
bool Any(const L& list, const F& predicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (predicate(list[i])) return true;
    return false;
}

template <std::ranges::random_access_range L, class F>
bool All(const L& list, const F& predicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (!predicate(list[i])) return false;
    return true;
}

template <std::ranges::random_access_range L>
auto FirstOrDefault(const L& list) {
    return detail::CountOf(list) > 0 ? list[0] : std::ranges::range_value_t<L>{};
}

template <std::ranges::random_access_range L, class F>
auto FirstOrDefault(const L& list, const F& predicate) {
    for (int i = 0; i < detail::CountOf(list); ++i)
        if (predicate(list[i])) return list[i];
    return std::ranges::range_value_t<L>{};
}

template <std::ranges::random_access_range L>
auto LastOrDefault(const L& list) {
    const int count = detail::CountOf(list);
    return count > 0 ? list[count - 1] : std::ranges::range_value_t<L>{};
}

// The last element for which the predicate holds, searched from the end.
template <std::ranges::random_access_range L, class F>
auto LastOrDefault(const L& list, const F& predicate) {
    for (int i = detail::CountOf(list) - 1; i >= 0; --i)
        if (predicate(list[i])) return list[i];
    return std::ranges::range_value_t<L>{};
}

template <std::ranges::random_access_range L>
auto ElementAtOrDefault(const L& list, int index) {
    return index < 0 || index >= detail::CountOf(list) ? std::ranges::range_value_t<L>{} : list[index];
}

template <std::ranges::sized_range L>
bool HasIndex(const L& list, int index) {
    return index >= 0 && index < detail::CountOf(list);
}

// A wrap by one step, not a modulo: any negative index gives the last position, any index past the end 0.
template <std::ranges::sized_range L>
int NormalizeIndex(const L& list, int index) {
    const int count = detail::CountOf(list);
    if (index < 0) return count - 1;
    return index >= count ? 0 : index;
}

template <std::ranges::input_range R, class F>
int FirstIndexOf(R&& list, const F& func) {
    int index = 0;
    for (auto&& e : list) {
        if (func(e)) return index;
        ++index;
    }
    return -1;
}

template <std::ranges::random_access_range A, std::ranges::random_access_range B>
bool SequenceEqual(const A& first, const B& second) {
    const int count = detail::CountOf(first);
    if (count != detail::CountOf(second)) return false;
    for (int i = 0; i < count; ++i)
        if (!(first[i] == second[i])) return false;
    return true;
}

namespace extremes {
// Each key computed once; a later element wins only on a strictly better key, so ties keep the first.
template <int sign, std::ranges::input_range R, class F>
auto ElementByKey(R&& list, const F& key) {
    using E = std::ranges::range_value_t<R>;
    using K = std::decay_t<std::invoke_result_t<const F&, std::ranges::range_reference_t<R>>>;
    std::optional<E> best;
    std::optional<K> bestKey;
    for (auto&& e : list) {
        K k = key(e);
        if (!best || CompareNatural(k, *bestKey) * sign > 0) {
            best = e;
            bestKey = std::move(k);
        }
    }
    return best ? std::move(*best) : E{};
}
}  // namespace extremes

template <std::ranges::input_range R, class F>
auto MinElementOrDefault(R&& list, const F& key) {
    return extremes::ElementByKey<-1>(std::forward<R>(list), key);
}

template <std::ranges::input_range R, class F>
auto MaxElementOrDefault(R&& list, const F& key) {
    return extremes::ElementByKey<1>(std::forward<R>(list), key);
}

template <std::ranges::random_access_range L>
auto RandomItem(const L& items) {
    const int count = detail::CountOf(items);
    if (count == 0) return std::ranges::range_value_t<L>{};
    return items[engine::Random::Shared().Range(0, count)];
}

// Inserts after the last element for which the predicate holds (asked from the end), at the front when
// none does. With "new priority >= element priority" a list stays ascending, equal priorities in order.
template <class T, class F>
void InsertAfter(std::vector<T>& list, T item, const F& predicate) {
    int i = detail::CountOf(list) - 1;
    while (i >= 0 && !predicate(list[i])) --i;
    list.insert(list.begin() + (i + 1), std::move(item));
}

template <class T, class F>
bool RemoveOne(std::vector<T>& list, const F& predicate) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (predicate(list[i])) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Each entry of removeItems removes at most one occurrence, the first equal element.
template <class T, std::ranges::input_range R>
int RemoveAll(std::vector<T>& list, R&& removeItems) {
    int removed = 0;
    for (auto&& entry : removeItems) {
        const auto found = std::ranges::find(list, entry);
        if (found == list.end()) continue;
        list.erase(found);
        ++removed;
    }
    return removed;
}

template <class T>
T Pop(std::vector<T>& list) {
    engine::Check(!list.empty(), "Index was out of range: Pop of an empty list");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// Fisher-Yates over positions startIndex to count - 1: `count` is the exclusive end, not a number.
template <std::ranges::random_access_range L>
void Shuffle(L& list, int startIndex, int count) {
    if (count <= startIndex + 1) return;
    engine::Check(startIndex >= 0 && count <= detail::CountOf(list), "Index was out of range: shuffle {} to {} of {}",
                  startIndex, count, detail::CountOf(list));
    for (int end = count; end > startIndex + 1;) {
        const int k = engine::Random::Shared().Range(startIndex, end);
        --end;
        if (k != end) std::swap(list[k], list[end]);
    }
}

template <std::ranges::random_access_range L>
void Shuffle(L& list) {
    Shuffle(list, 0, detail::CountOf(list));
}

template <class T, std::ranges::input_range R>
void SetItems(std::vector<T>& list, R&& items) {
    list.clear();
    for (auto&& e : items) list.push_back(e);
}

// Ascending by the natural order of the key, recomputed on both sides of every comparison.
template <std::ranges::random_access_range L, class F>
requires std::invocable<const F&, std::ranges::range_reference_t<L>>
void Sort(L&& list, const F& key) {
    std::ranges::stable_sort(list, [&key](const auto& a, const auto& b) { return CompareNatural(key(a), key(b)) < 0; });
}

template <std::ranges::random_access_range L, class F>
requires std::invocable<const F&, std::ranges::range_reference_t<L>, std::ranges::range_reference_t<L>>
void Sort(L&& list, const F& comparison) {
    std::ranges::stable_sort(list, [&comparison](const auto& a, const auto& b) { return comparison(a, b) < 0; });
}

// Over a list, the count is read anew before every call, so an action that appends extends the walk and one
// that removes shortens it. The action gets a copy of the element.
template <std::ranges::input_range R, class F>
void ForEach(R&& list, const F& action) {
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        for (int i = 0; i < detail::CountOf(list); ++i) {
            auto element = list[i];
            action(element);
        }
    } else {
        for (auto&& e : list) action(e);
    }
}

template <class Map, class K, class V>
void AddOrSet(Map& dictionary, const K& key, V&& val) {
    dictionary.insert_or_assign(key, std::forward<V>(val));
}

template <class Map, class K>
typename Map::mapped_type GetValue(const Map& dictionary, const K& key, typename Map::mapped_type defaultVal = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::move(defaultVal) : found->second;
}

// The one shared empty array of T.
template <class T>
const std::vector<T>& EmptyArray() {
    static const std::vector<T> empty;
    return empty;
}

template <std::ranges::input_range R, class F>
auto SelectArray(R&& list, const F& selector) {
    using Result = std::decay_t<std::invoke_result_t<const F&, std::ranges::range_reference_t<R>>>;
    std::vector<Result> result;
    if constexpr (std::ranges::sized_range<R>) result.reserve(std::ranges::size(list));
    for (auto&& e : list) result.push_back(selector(e));
    return result;
}

template <class TSource, class F>
auto ToSelectionCollection(const std::vector<TSource>& list, F selector) {
    using T = std::decay_t<std::invoke_result_t<const F&, const TSource&>>;
    return SelectionCollection<T>::SelectCollection(list, std::move(selector));
}

template <std::ranges::input_range R, class F>
auto ToArraySorted(R&& enumerable, const F& key) {
    auto result = LinqReplacement::ToArray(std::forward<R>(enumerable));
    Sort(result, key);
    return result;
}

template <std::ranges::input_range R>
auto ToHashSet(R&& list) {
    std::unordered_set<std::ranges::range_value_t<R>> result;
    for (auto&& e : list) result.insert(e);
    return result;
}

template <std::ranges::input_range R>
auto ToLinkedList(R&& enumerable) {
    std::list<std::ranges::range_value_t<R>> result;
    for (auto&& e : enumerable) result.push_back(e);
    return result;
}

// A later element with an equal key replaces the earlier one.
template <std::ranges::input_range R, class F>
auto ToUniqueDictionary(R&& enumerable, const F& keySelector) {
    using E = std::ranges::range_value_t<R>;
    using K = std::decay_t<std::invoke_result_t<const F&, const E&>>;
    std::unordered_map<K, E> result;
    for (auto&& e : enumerable) AddOrSet(result, keySelector(e), e);
    return result;
}

// Lazy: the elements that are a T (or derive from it), absent ones skipped.
template <class T, std::ranges::input_range R>
auto SelectOfType(R&& enumerable) {
    using E = std::ranges::range_value_t<R>;
    return MakeLazySequence(std::forward<R>(enumerable), [](const E& e) -> std::optional<T> {
        if (detail::IsAbsent(e)) return std::nullopt;
        return detail::CastElement<T>(e);
    });
}

// Lazy: the elements that are neither absent nor destroyed engine objects.
template <std::ranges::input_range R>
auto SelectNotNull(R&& enumerable) {
    using E = std::ranges::range_value_t<R>;
    return MakeLazySequence(std::forward<R>(enumerable),
                            [](const E& e) { return detail::IsNullObject(e) ? std::nullopt : std::optional<E>(e); });
}

// Lazy: the selector's results that are not absent. A destroyed engine object is not absent.
template <std::ranges::input_range R, class F>
auto SelectNotNull(R&& enumerable, F selector) {
    using E = std::ranges::range_value_t<R>;
    using Result = std::decay_t<std::invoke_result_t<const F&, const E&>>;
    return MakeLazySequence(std::forward<R>(enumerable), [selector = std::move(selector)](const E& e) {
        Result result = selector(e);
        return detail::IsAbsent(result) ? std::nullopt : std::optional<Result>(std::move(result));
    });
}

// Lazy: every element not equal to `except`.
template <std::ranges::input_range R, class V>
auto Except(R&& enumerable, V except) {
    using E = std::ranges::range_value_t<R>;
    return MakeLazySequence(std::forward<R>(enumerable), [except = std::move(except)](const E& e) {
        return e == except ? std::nullopt : std::optional<E>(e);
    });
}

}  // namespace ArrayUtils
}  // namespace mv8k::foundation
