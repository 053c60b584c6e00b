#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

// One titled choice of an action message.
struct ActionMessageOptionData {
    std::string title;
    std::function<void()> action;

    static void Describe(engine::TypeBuilder<ActionMessageOptionData>& type);
};

// A message with titled choices, for the action-message form.
struct ActionMessageData {
    std::string message;
    std::vector<std::shared_ptr<ActionMessageOptionData>> options;

    static void Describe(engine::TypeBuilder<ActionMessageData>& type);
};

}  // namespace mv8k::forms
