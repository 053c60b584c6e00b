#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace mv8k::foundation {

// A lazy sequence over a source range: `step` maps each source element to an optional result, and the
// engaged results are yielded. Nothing is read until enumeration; every begin() walks the source anew (no
// cached start, so a source changed between two enumerations shows the change). An lvalue source is held
// by reference and must outlive the sequence; an rvalue source is moved in.
template <std::ranges::view Source, class Step>
class LazySequence {
    using SourceIterator = std::ranges::iterator_t<const Source>;
    using SourceSentinel = std::ranges::sentinel_t<const Source>;
    using Optional = std::invoke_result_t<const Step&, std::ranges::range_reference_t<const Source>>;

public:
    using value_type = typename Optional::value_type;

    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = LazySequence::value_type;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        const value_type& operator*() const { return *_current; }
        const value_type* operator->() const { return &*_current; }
        iterator& operator++() {
            ++_at;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it._current; }

    private:
        friend class LazySequence;
        iterator(const LazySequence* owner, SourceIterator at) : _owner(owner), _at(std::move(at)) { Settle(); }
        void Settle() {
            _current.reset();
            for (; _at != std::ranges::end(_owner->_source); ++_at) {
                _current = _owner->_step(*_at);
                if (_current) return;
            }
        }

        const LazySequence* _owner = nullptr;
        SourceIterator _at{};
        Optional _current;
    };

    LazySequence(Source source, Step step) : _source(std::move(source)), _step(std::move(step)) {}
    iterator begin() const { return iterator(this, std::ranges::begin(_source)); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    Step _step;
};

template <class R, class Step>
auto MakeLazySequence(R&& source, Step step) {
    using Source = std::views::all_t<R>;
    return LazySequence<Source, Step>(std::views::all(std::forward<R>(source)), std::move(step));
}

// For each source element, every element of the sequence that `selector` gives for it. The inner sequence
// is held until it ends and released before the next outer element is read.
template <std::ranges::view Source, class Selector>
class SelectManySequence {
    using Inner = std::decay_t<std::invoke_result_t<const Selector&, std::ranges::range_reference_t<const Source>>>;
    using OuterIterator = std::ranges::iterator_t<const Source>;
    using InnerIterator = std::ranges::iterator_t<const Inner>;

public:
    using value_type = std::ranges::range_value_t<Inner>;

    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = SelectManySequence::value_type;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        decltype(auto) operator*() const { return *_innerAt; }
        iterator& operator++() {
            ++_innerAt;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it._inner; }

    private:
        friend class SelectManySequence;
        iterator(const SelectManySequence* owner, OuterIterator outer) : _owner(owner), _outer(std::move(outer)) {
            Settle();
        }
        void Settle() {
            while (!_inner || _innerAt == std::ranges::end(*_inner)) {
                _inner.reset();
                if (_outer == std::ranges::end(_owner->_source)) return;
                _inner = std::make_unique<Inner>(_owner->_selector(*_outer));
                ++_outer;
                _innerAt = std::ranges::begin(*_inner);
            }
        }

        const SelectManySequence* _owner = nullptr;
        OuterIterator _outer{};
        std::unique_ptr<Inner> _inner;  // on the heap, so that _innerAt survives a move of the iterator
        InnerIterator _innerAt{};
    };

    SelectManySequence(Source source, Selector selector) : _source(std::move(source)), _selector(std::move(selector)) {}
    iterator begin() const { return iterator(this, std::ranges::begin(_source)); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    Selector _selector;
};

}  // namespace mv8k::foundation
