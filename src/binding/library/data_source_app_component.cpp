/*
 * Resolves a serialized type name to a type once, on the first enable, and from then on asks the
 * registry for the component of that type. Each change of the component list is passed on to the
 * receivers while enabled.
 */
#include "binding/library/data_source_app_component.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "foundation/reflection/reflection_utils.h"

namespace mv8k::binding {

void DataSourceAppComponent::Describe(engine::TypeBuilder<DataSourceAppComponent>& type) {
    using T = DataSourceAppComponent;
    type.Base<DataSource>()
        .Field("_componentTypeName", &T::_componentTypeName)
        .Property("component", &T::component)
        .Property("hasComponent", &T::hasComponent);
}

engine::Value DataSourceAppComponent::component() const {
    if (!_componentType) return {};
    return engine::Value(app::AppComponentRegistry::Get(*_componentType));
}

void DataSourceAppComponent::Initialize() {
    if (_isInitialized) return;
    _componentType = foundation::ReflectionUtils::DeserializeType(_componentTypeName);
    // Set before the announcement because sourceEnabled depends on it. It is set for an unresolved
    // name too, so the lookup is not repeated.
    _isInitialized = true;
    OnDataChanged();
}

void DataSourceAppComponent::OnEnabled() {
    Initialize();
    _listChanged = app::AppComponentRegistry::componentListChanged().Subscribe([this] { OnDataChanged(); });
}

}  // namespace mv8k::binding
