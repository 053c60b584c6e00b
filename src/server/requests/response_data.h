#pragma once

#include <string>
#include <utility>

namespace mv8k::server {

// The result of a game-server or simulated call: data on success, the error text for the screens otherwise.
template <class T>
struct ResponseData {
    bool success = false;
    T data{};
    std::string error;

    static ResponseData Succeed(T data) { return {true, std::move(data), {}}; }
    static ResponseData Failed(std::string error, T data = T{}) { return {false, std::move(data), std::move(error)}; }
};

}  // namespace mv8k::server
