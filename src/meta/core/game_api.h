#pragma once

namespace mv8k::meta {

// What every feature's API is, so that the APIs can be found among the components of their package.
class IGameApi {
public:
    virtual ~IGameApi() = default;
};

}  // namespace mv8k::meta
