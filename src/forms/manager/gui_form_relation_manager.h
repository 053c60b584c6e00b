#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

class IGUIFormInfo;

// For form info types: the forms that are to be open while a form of that info has a record on a layer.
class IGUIRelations {
public:
    virtual ~IGUIRelations() = default;
    virtual std::vector<std::shared_ptr<IGUIFormInfo>> relations() const = 0;
};

// Keeps the related forms of the forms on the layers open.
class GUIFormRelationManager : public engine::SceneBehaviour {
public:
    void UpdateRelations();

    static void Describe(engine::TypeBuilder<GUIFormRelationManager>& type);

private:
    std::vector<std::shared_ptr<IGUIFormInfo>> _activeForms;  // a set by identity, in the order opened
};

}  // namespace mv8k::forms
