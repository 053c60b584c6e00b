#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/json/hash.h"

namespace mv8k::server {

enum class GameServerExceptionType : int32_t { None = 0, NetworkError = 1, HttpError = 2, ServerError = 3 };

struct GameServerException {
    GameServerExceptionType type = GameServerExceptionType::None;
    std::string text;  // shown to the player
};

// What a converter reads of a reply.
struct ServerRequestOutput {
    std::string text;
    std::shared_ptr<foundation::Hash> json;
};

// One reply of the game server. The default value is an OK reply without text or object.
struct GameServerResponse {
    std::string text;  // the raw body; empty for most errors
    GameServerException exception;
    std::shared_ptr<foundation::Hash> json;

    bool isOk() const { return exception.type == GameServerExceptionType::None; }
    bool isException() const { return !isOk(); }
    ServerRequestOutput ToRequestOutput() const { return {text, json}; }

    static GameServerResponse Create(std::shared_ptr<foundation::Hash> json, std::string text) {
        return {std::move(text), {}, std::move(json)};
    }
    static GameServerResponse CreateError(std::string errorText, GameServerExceptionType type, std::string text) {
        return {std::move(text), {type, std::move(errorText)}, nullptr};
    }
    static GameServerResponse CreateException(GameServerException exception, std::string text) {
        return {std::move(text), std::move(exception), nullptr};
    }
};

}  // namespace mv8k::server
