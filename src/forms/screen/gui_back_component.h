#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

class GUIForm;
class IGUILayer;

// What back means for a form: a component somewhere in it.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    virtual void Back() = 0;
};

// Above the form layers: the back key (Escape) goes to the topmost live form of the last layer that has one.
class GUIBackComponent : public engine::SceneBehaviour {
public:
    // True when some layer took the press.
    bool HandleBack();

    void OnEnabled() override;
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<GUIBackComponent>& type);

private:
    static bool HandleBackInLayer(IGUILayer& layer);
    static void HandleBackInForm(GUIForm& form);

    struct LayerEntry {
        IGUILayer* layer = nullptr;
        engine::Handle<engine::Component> component;
    };
    std::vector<LayerEntry> _layers;
};

}  // namespace mv8k::forms
