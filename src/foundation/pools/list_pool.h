#pragma once

#include <utility>
#include <vector>

namespace mv8k::foundation {

// Empty lists of one element type, kept with their capacity, so that temporary lists cost no allocation once
// the pool is warm. Pair every Get with one Release, or take a ListPoolUtils::Request. Main thread only.
template <class T>
class ListPool {
public:
    // An empty list: a pooled one when there is one.
    static std::vector<T> Get() {
        auto& pool = Pool();
        if (pool.empty()) return {};
        std::vector<T> list = std::move(pool.back());
        pool.pop_back();
        return list;
    }

    // Empties the list and keeps it for the next Get.
    static void Release(std::vector<T>&& list) {
        list.clear();
        Pool().push_back(std::move(list));
    }

private:
    static std::vector<std::vector<T>>& Pool() {
        static std::vector<std::vector<T>> pool;
        return pool;
    }
};

namespace ListPoolUtils {

// A list leased from ListPool<T>, given back when the lease is disposed or goes. Keep the list no longer than
// the lease.
template <class T>
class [[nodiscard]] Request {
public:
    Request() = default;
    explicit Request(std::vector<T> list) : _list(std::move(list)), _held(true) {}
    Request(Request&& other) noexcept : _list(std::move(other._list)), _held(std::exchange(other._held, false)) {
        other._list = {};
    }
    Request& operator=(Request&& other) noexcept {
        if (this != &other) {
            Dispose();
            _list = std::move(other._list);
            _held = std::exchange(other._held, false);
            other._list = {};
        }
        return *this;
    }
    ~Request() { Dispose(); }

    // The leased list; empty once the lease is disposed.
    std::vector<T>& list() { return _list; }
    const std::vector<T>& list() const { return _list; }

    // Gives the list back, once.
    void Dispose() {
        if (!_held) return;
        _held = false;
        ListPool<T>::Release(std::move(_list));
        _list = {};
    }

private:
    std::vector<T> _list;
    bool _held = false;
};

template <class T>
Request<T> Get() {
    return Request<T>(ListPool<T>::Get());
}

}  // namespace ListPoolUtils

}  // namespace mv8k::foundation
