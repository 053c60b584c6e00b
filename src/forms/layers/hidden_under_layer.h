#pragma once

#include <vector>

#include "app/db/db_item_reference.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::forms {

// Keeps its targets inactive while the layer of the reference holds a form: a panel of a full screen that a
// screen opened over it would otherwise show through. The forms of `_keptInViewBy` leave them in view: a strip
// that talks about the screen under it, over a light shade.
class HiddenUnderLayer : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<HiddenUnderLayer>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Update();

    app::DBItemReference _layerReference;
    std::vector<app::DBItemReference> _keptInViewBy;
    std::vector<engine::Handle<engine::SceneObject>> _targets;
    engine::Subscription _formListChanged;
};

}  // namespace mv8k::forms
