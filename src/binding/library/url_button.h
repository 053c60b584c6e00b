#pragma once

#include "binding/delegates/property_delegate.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::binding {

// Opens the web link read from a bound property, through the device's checked URL opening: addresses of
// other schemes are refused there.
class UrlButton : public engine::SceneBehaviour {
public:
    void OpenLink();

    static void Describe(engine::TypeBuilder<UrlButton>& type);

private:
    PropertyDelegate _linkProperty;
};

}  // namespace mv8k::binding
