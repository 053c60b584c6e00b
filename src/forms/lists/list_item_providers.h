#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/db/db_item_reference.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/lists/gui_list_records.h"

namespace mv8k::engine {
class SceneObject;
class Type;
}  // namespace mv8k::engine

namespace mv8k::forms {

class IGUIFormInfo;

// The form of a form info for every item that is set.
class SimpleFormInfoListItemProvider : public engine::SceneBehaviour, public IGUIListItemProvider {
public:
    bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) override;

    static void Describe(engine::TypeBuilder<SimpleFormInfoListItemProvider>& type);

private:
    app::DBItemReference _formReference;
    std::optional<bool> _isInitialized;  // resolved on first use
    std::shared_ptr<IGUIFormInfo> _formInfo;
};

// A form made from a scene-object template for items of one class (any class when the type name does not
// resolve). Without a pool the template is cloned under the provider and the clone is not pooled.
class DynamicTemplateGUIListItemProvider : public engine::SceneBehaviour, public IGUIListItemProvider {
public:
    bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) override;

    static void Describe(engine::TypeBuilder<DynamicTemplateGUIListItemProvider>& type);

private:
    bool Accepts(const engine::Value& item) const;

    std::string _typeName;  // "Full.Name,Module"; empty for any class
    engine::Handle<engine::SceneObject> _template;
    const engine::Type* _availableType = nullptr;  // null: any class
    std::optional<bool> _isInitialized;
};

// The form named by the "Form" sub-asset (a form reference) of the factory type record of the item's class.
class FactoryItemGUIListItemProvider : public engine::SceneBehaviour, public IGUIListItemProvider {
public:
    bool GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) override;

    static void Describe(engine::TypeBuilder<FactoryItemGUIListItemProvider>& type);

private:
    std::shared_ptr<IGUIFormInfo> FindFormInfo(const engine::Value& item) const;

    std::string _key = "Form";
};

}  // namespace mv8k::forms
