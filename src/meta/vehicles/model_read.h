#pragma once

#include <memory>
#include <type_traits>

namespace mv8k::meta::ModelRead {

// `read(*item)`, or the result type's default without an item.
template <class T, class F>
auto Get(const std::shared_ptr<T>& item, F read) -> std::remove_cvref_t<decltype(read(*item))> {
    if (!item) return {};
    return read(*item);
}

}  // namespace mv8k::meta::ModelRead
