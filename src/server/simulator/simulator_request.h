#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mv8k::server {

// A question to the developer on the request-simulation panel: outcomes answer it with a result made when
// picked; options run code without answering.
template <class TResult>
class SimulatorRequest {
public:
    struct ResultVariant {
        std::string name;
        std::function<TResult()> resultFactory;  // unset: the default TResult
    };
    struct Action {
        std::string name;
        std::function<void(SimulatorRequest&)> action;
    };

    std::optional<std::string> message;
    std::vector<ResultVariant> resultVariants;
    std::vector<Action> requestActions;

    SimulatorRequest& AddResult(std::string name, std::function<TResult()> resultFactory) {
        resultVariants.push_back({std::move(name), std::move(resultFactory)});
        return *this;
    }
    SimulatorRequest& AddAction(std::string name, std::function<void(SimulatorRequest&)> action) {
        requestActions.push_back({std::move(name), std::move(action)});
        return *this;
    }
    SimulatorRequest& AddAction(std::string name, std::function<void()> action) {
        std::function<void(SimulatorRequest&)> wrapped;
        if (action) wrapped = [action = std::move(action)](SimulatorRequest&) { action(); };
        return AddAction(std::move(name), std::move(wrapped));
    }
    void Clear() {
        message.reset();
        resultVariants.clear();
        requestActions.clear();
    }
};

}  // namespace mv8k::server
