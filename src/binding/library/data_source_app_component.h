#pragma once

#include <string>

#include "binding/core/data_source.h"
#include "engine/core/event.h"
#include "engine/core/value.h"

namespace mv8k::binding {

// The first registered application component of a named type, as a binding source: its receivers update
// whenever components come or go while it is enabled.
class DataSourceAppComponent : public DataSource {
public:
    // Asked of the registry on every read; none when no component of the type is registered.
    engine::Value component() const;
    bool hasComponent() const { return !component().isNull(); }
    bool sourceEnabled() const override { return _isInitialized && _componentType; }

    static void Describe(engine::TypeBuilder<DataSourceAppComponent>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _listChanged.End(); }

private:
    void Initialize();

    std::string _componentTypeName;
    const engine::Type* _componentType = nullptr;
    bool _isInitialized = false;
    engine::Subscription _listChanged;
};

}  // namespace mv8k::binding
