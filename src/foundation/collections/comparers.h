#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/value.h"

namespace mv8k::foundation {

// A three-way comparison: negative when x orders before y, zero on a tie, positive after.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

// The natural order of a key: -1, 0 or 1. Floats order NaN below every number and equal to another NaN,
// so sorts by float keys stay well defined. Values of kinds that do not compare are a fault.
template <class K>
int CompareNatural(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        const bool aNaN = std::isnan(a), bNaN = std::isnan(b);
        return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    } else if constexpr (std::is_same_v<K, engine::Value>) {
        const auto order = a <=> b;
        if (order < 0) return -1;
        if (order > 0) return 1;
        if (order == 0) return 0;
        engine::Check(a.isNumber() && b.isNumber(), "Keys of kinds {} and {} do not compare",
                      engine::KindName(a.kind()), engine::KindName(b.kind()));
        return CompareNatural(a.AsFloat(), b.AsFloat());
    } else if constexpr (std::three_way_comparable<K>) {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

// -x without overflow: the negation of the smallest int wraps to itself.
inline int NegateComparison(int result) {
    return static_cast<int>(0u - static_cast<unsigned>(result));
}

template <class T>
class FuncComparer {
public:
    explicit FuncComparer(Comparison<T> compare) : _compare(std::move(compare)) {}
    int Compare(const T& x, const T& y) const { return _compare(x, y); }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }

private:
    Comparison<T> _compare;
};

// Compares getValue(x) with getValue(y); both are computed anew on every comparison, x first.
template <class TOriginal, class TValue>
class ConvertedComparer {
public:
    ConvertedComparer(Comparison<TValue> valueComparer, std::function<TValue(const TOriginal&)> getValue)
        : _valueComparer(std::move(valueComparer)), _getValue(std::move(getValue)) {}
    int Compare(const TOriginal& x, const TOriginal& y) const {
        const TValue a = _getValue(x);
        const TValue b = _getValue(y);
        return _valueComparer(a, b);
    }
    int operator()(const TOriginal& x, const TOriginal& y) const { return Compare(x, y); }

private:
    Comparison<TValue> _valueComparer;
    std::function<TValue(const TOriginal&)> _getValue;
};

template <class T>
class InversedComparer {
public:
    explicit InversedComparer(Comparison<T> comparer) : _comparer(std::move(comparer)) {}
    int Compare(const T& x, const T& y) const { return NegateComparison(_comparer(x, y)); }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }

private:
    Comparison<T> _comparer;
};

namespace CustomComparerUtils {
// Orders T by the natural order of getValue's result.
template <class T, class TValue>
ConvertedComparer<T, TValue> CreateComparerForValue(std::function<TValue(const T&)> getValue) {
    return {FuncComparer<TValue>(&CompareNatural<TValue>), std::move(getValue)};
}
}  // namespace CustomComparerUtils

// Criteria in the order added; the first that does not tie decides. A criterion with a filter only orders
// pairs whose items both pass it and is neutral for every other pair.
template <class T>
class MultiComparer {
public:
    template <class F>
    requires std::invocable<const F&, const T&> &&
        (!std::invocable<const F&, const T&, const T&>)void Add(F getValue, bool inverse = false,
                                                                std::function<bool(const T&)> filter = {}) {
        using TValue = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        Add(Comparison<T>(CustomComparerUtils::CreateComparerForValue<T, TValue>(std::move(getValue))), inverse,
            std::move(filter));
    }
    void Add(Comparison<T> comparer, bool inverse, std::function<bool(const T&)> filter) {
        if (inverse) comparer = InversedComparer<T>(std::move(comparer));
        _comparers.push_back({std::move(comparer), std::move(filter)});
    }

    int Compare(const T& x, const T& y) const {
        for (const auto& single : _comparers)
            if (const int result = single.Compare(x, y); result != 0) return result;
        return 0;
    }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }

private:
    struct SingleComparer {
        Comparison<T> comparer;
        std::function<bool(const T&)> filter;

        int Compare(const T& x, const T& y) const {
            if (filter && (!filter(x) || !filter(y))) return 0;
            return comparer(x, y);
        }
    };
    std::vector<SingleComparer> _comparers;
};

}  // namespace mv8k::foundation
