#pragma once

#include <functional>

#include "binding/delegates/message_delegate.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// On a button: calls a bound method that returns an asynchronous job (or nothing), so that whoever presses
// the button from code can wait for the work behind it.
class UIButtonAsyncCall : public engine::SceneBehaviour {
public:
    void StartCall() { StartCallWithCallback({}); }
    // The callback runs when the returned job completes, at once when the method returned nothing. Any other
    // result is a configuration fault: an error, and the callback does not run.
    void StartCallWithCallback(std::function<void()> callback);

    static void Describe(engine::TypeBuilder<UIButtonAsyncCall>& type);

protected:
    void OnStart() override { _message.Initialize(); }

private:
    binding::MessageDelegate _message;
};

}  // namespace mv8k::forms
