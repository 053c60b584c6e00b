#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/db/db_item_reference.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/lists/gui_list_records.h"

namespace mv8k::engine {
class Type;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::forms {

class IGUIFormInfo;

// The form of one form record for the items of one class and its subclasses (any class when the type name
// does not resolve). Declines every item once its record failed to resolve.
class DynamicFormGUIListItemProvider : public engine::SceneBehaviour, public IGUIListItemProvider {
public:
    bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) override;

    static void Describe(engine::TypeBuilder<DynamicFormGUIListItemProvider>& type);

private:
    bool Accepts(const engine::Value& item) const;

    std::string _typeName;  // "Full.Name,Module"; empty for any class
    app::DBItemReference _formReference;
    std::optional<bool> _isInitialized;            // resolved on first use
    const engine::Type* _availableType = nullptr;  // null: any class
    std::shared_ptr<IGUIFormInfo> _formInfo;
};

}  // namespace mv8k::forms
