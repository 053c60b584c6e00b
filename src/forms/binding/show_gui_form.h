#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item_reference.h"
#include "binding/delegates/property_delegate.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::forms {

// Opens a form with arguments read from bound properties; for buttons.
class ShowGUIForm : public engine::SceneBehaviour {
public:
    struct ArgData {
        std::string key = "Item";
        binding::PropertyDelegate property;

        static void Describe(engine::TypeBuilder<ArgData>& type);
    };

    // On the layer of the custom layer reference, else the form's own; logs and opens nothing when the form
    // or its layer is missing.
    void Show();

    static void Describe(engine::TypeBuilder<ShowGUIForm>& type);

private:
    app::DBItemReference _formReference;
    bool _immediate = false;
    app::DBItemReference _customLayerReference;  // optional
    std::vector<std::shared_ptr<ArgData>> _args;
};

}  // namespace mv8k::forms
