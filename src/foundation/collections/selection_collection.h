#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace mv8k::foundation {

// A read-only live view of a list, each element seen through a selector. Element i is selector(source[i]),
// computed anew on every access; nothing is copied or cached. The view neither owns nor changes the source,
// which must outlive it. It offers no mutating operations.
template <class T>
class SelectionCollection {
public:
    class ISelector {
    public:
        virtual ~ISelector() = default;
        virtual int Count() const = 0;
        virtual T Get(int index) const = 0;
    };

    template <class TSource>
    class CustomSelector final : public ISelector {
    public:
        CustomSelector(const std::vector<TSource>& list, std::function<T(const TSource&)> selector)
            : _list(&list), _selector(std::move(selector)) {}
        int Count() const override { return static_cast<int>(_list->size()); }
        T Get(int index) const override {
            engine::Check(index >= 0 && index < Count(), "Index {} was out of range of {}", index, Count());
            return _selector((*_list)[static_cast<std::size_t>(index)]);
        }

    private:
        const std::vector<TSource>* _list;
        std::function<T(const TSource&)> _selector;
    };

    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        T operator*() const { return (*_view)[_position]; }
        iterator& operator++() {
            ++_position;
            return *this;
        }
        void operator++(int) { ++*this; }
        // The count is read anew at every step, so removals in the source end the walk early.
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            return it._position >= it._view->Count();
        }

    private:
        friend class SelectionCollection;
        explicit iterator(const SelectionCollection* view) : _view(view) {}
        const SelectionCollection* _view = nullptr;
        int _position = 0;
    };

    explicit SelectionCollection(std::shared_ptr<const ISelector> selector) : _selector(std::move(selector)) {}

    template <class TSource, class F>
    static SelectionCollection SelectCollection(const std::vector<TSource>& list, F selector) {
        return SelectionCollection(
            std::make_shared<CustomSelector<TSource>>(list, std::function<T(const TSource&)>(std::move(selector))));
    }

    static constexpr bool isReadOnly = true;
    static constexpr bool isFixedSize = true;

    int Count() const { return _selector->Count(); }
    T operator[](int index) const { return _selector->Get(index); }

    // The first position whose projected element equals item; -1 when none does.
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i)
            if ((*this)[i] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Writes element i at array[start + i]; a too-short array is a Fault at the first position past its end,
    // with the earlier positions already written.
    void CopyTo(std::span<T> array, int start) const {
        for (int i = 0; i < Count(); ++i) {
            const auto at = static_cast<std::size_t>(start) + static_cast<std::size_t>(i);
            engine::Check(start >= 0 && at < array.size(), "Index {} was out of range of {}", at, array.size());
            array[at] = (*this)[i];
        }
    }

    iterator begin() const { return iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const ISelector> _selector;
};

}  // namespace mv8k::foundation
