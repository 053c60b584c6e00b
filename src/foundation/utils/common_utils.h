#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/text/text_hash.h"

namespace mv8k::foundation {

namespace detail {

template <class T>
concept HashedByValue = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_convertible_v<const T&, std::string_view> || requires(const T& value) {
    value.GetHashCode();
};

// A value's own 32-bit hash: integers of up to 32 bits hash to themselves, enums by their integer. An object
// reached through a pointer hashes by its own hash when it has one, else by its identity.
template <class T>
uint32_t HashOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return HashOf(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1u : 0u;
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) return static_cast<uint32_t>(static_cast<int32_t>(value));
        const auto bits = static_cast<uint64_t>(value);
        return static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32);
    } else if constexpr (std::is_same_v<T, float>) {
        // Zero and minus zero hash alike, and so do all NaNs.
        uint32_t bits = std::bit_cast<uint32_t>(value);
        if (((bits - 1) & 0x7FFFFFFFu) >= 0x7F800000u) bits &= 0x7F800000u;
        return bits;
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t bits = std::bit_cast<uint64_t>(value);
        if (((bits - 1) & 0x7FFFFFFFFFFFFFFFull) >= 0x7FF0000000000000ull) bits &= 0x7FF0000000000000ull;
        return static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return engine::HashText(value);  // the same on every run, unlike std::hash
    } else if constexpr (requires { value.GetHashCode(); }) {
        return static_cast<uint32_t>(value.GetHashCode());
    } else if constexpr (requires {
                             *value;
                             value == nullptr;
                         }) {
        engine::Check(value != nullptr, "Object reference not set to an instance of an object");
        if constexpr (HashedByValue<std::remove_cvref_t<decltype(*value)>>)
            return HashOf(*value);
        else
            return HashOf(reinterpret_cast<uintptr_t>(std::to_address(value)));
    } else {
        static_assert(sizeof(T) == 0, "no hash for this type");
    }
}
}  // namespace detail

namespace CommonUtils {

// Calls the action when it is set; true when it was called.
template <class F, class... Args>
bool SafeInvoke(const F& action, Args&&... args) {
    if (!action) return false;
    action(std::forward<Args>(args)...);
    return true;
}

// Runs `init` once and keeps its answer, as long as the flag keeps its value.
template <class F>
requires std::same_as < std::invoke_result_t<F&>,
bool > bool CheckInitialization(std::optional<bool>& isInited, F&& init) {
    if (!isInited) isInited = init();
    return *isInited;
}

// Runs `init` while the flag is false; a failing init leaves it false.
template <class F>
requires std::is_void_v<std::invoke_result_t<F&>>
void CheckInitialization(bool& isInited, F&& init) {
    if (isInited) return;
    init();
    isInited = true;
}

// hashcode * 31 + hash(obj) + 16337, wrapping.
template <class T>
uint32_t MergeHashcode(uint32_t hashcode, const T& obj) {
    return hashcode * 31u + detail::HashOf(obj) + 16337u;
}

template <class T>
void Swap(T& first, T& second) {
    std::swap(first, second);
}

}  // namespace CommonUtils
}  // namespace mv8k::foundation
