#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace mv8k::engine {

// A fault of programming: a null reference, a bad cast, an index out of range, a broken contract.
// Engine callbacks catch and log it, so the frame goes on. Failures of the game are values, never faults.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowFault(std::string message);

template <class... Args>
void Check(bool condition, fmt::format_string<Args...> message, Args&&... args) {
    if (!condition) ThrowFault(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace mv8k::engine
