#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/value.h"

namespace mv8k::foundation {

namespace PrintUtils {

// A sequence's text, built on the first conversion and then kept. It reads the sequence only then: convert it
// while the sequence lives.
class PrintQuery {
public:
    explicit PrintQuery(std::function<std::string()> print) : print(std::move(print)) {}

    const std::string& ToString();

    std::function<std::string()> print;

private:
    std::string _text;
    bool _hasText = false;
};

namespace detail {

template <class T>
concept Nullable = requires(const T& value) {
    { value == nullptr } -> std::convertible_to<bool>;
    *value;
};

template <class T>
std::string Text(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else
        return engine::Value(value).ToString();
}

// The text of what a print function returned; a null result gives " print is null ".
template <class T>
std::string PrintedText(const T& printed) {
    if constexpr (requires { printed.has_value(); }) {
        if (!printed.has_value()) return " print is null ";
        return Text(*printed);
    } else if constexpr (Nullable<T>) {
        if (printed == nullptr) return " print is null ";
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return Text(printed);
        else
            return Text(*printed);
    } else {
        return Text(printed);
    }
}

template <class Sequence, class Print>
std::string PrintAllInternal(const Sequence* sequence, const Print& print, std::string_view separator) {
    if (sequence == nullptr) return "[list is null]";
    std::string text = "[";
    bool first = true;
    for (const auto& element : *sequence) {
        if (!first) text += separator;
        first = false;
        using Element = std::remove_cvref_t<decltype(element)>;
        if constexpr (Nullable<Element> && !requires { element.has_value(); }) {
            if (element == nullptr) {
                text += " element is null ";
                continue;
            }
        }
        text += PrintedText(print(element));
    }
    return text + "]";
}

struct Itself {
    template <class T>
    const T& operator()(const T& element) const {
        return element;
    }
};

}  // namespace detail

// The elements of `sequence` as "[a, b, c]", each through `print`, with `separator` between them. A null
// sequence prints "[list is null]"; a null element " element is null "; a null print result " print is null ".
template <class Sequence, class Print>
PrintQuery PrintAll(const Sequence* sequence, Print print, std::string separator) {
    return PrintQuery([sequence, print = std::move(print), separator = std::move(separator)] {
        return detail::PrintAllInternal(sequence, print, separator);
    });
}
template <class Sequence, class Print>
PrintQuery PrintAll(const Sequence& sequence, Print print, std::string separator) {
    return PrintAll(&sequence, std::move(print), std::move(separator));
}
template <class Sequence>
PrintQuery PrintAll(const Sequence* sequence, std::string separator) {
    return PrintAll(sequence, detail::Itself{}, std::move(separator));
}
template <class Sequence>
PrintQuery PrintAll(const Sequence& sequence, std::string separator) {
    return PrintAll(&sequence, detail::Itself{}, std::move(separator));
}

}  // namespace PrintUtils

}  // namespace mv8k::foundation
