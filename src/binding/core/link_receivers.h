#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "binding/core/data_receiver.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/geometry.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {
class SceneObject;
}  // namespace mv8k::engine

namespace mv8k::binding {

// Copies one property of a source to one property of any component, as a T, on every update.
template <class T>
class DataReceiverLinkProperty : public DataReceiver {
public:
    template <class Self>
    static void DescribeLink(engine::TypeBuilder<Self>& type) {
        type.template Base<DataReceiver>()
            .template Field<PropertyDelegate>("_sourceProperty", &Self::_sourceProperty)
            .template Field<PropertyDelegate>("_targetProperty", &Self::_targetProperty);
    }

protected:
    bool Init() override {
        return _sourceProperty.Initialize<T>(true) && _targetProperty.Initialize<T>(true) && _targetProperty.canWrite();
    }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void OnUpdateReceiver() override {
        PropertyDelegateUtils::Set<T>(_targetProperty, FilterValue(PropertyDelegateUtils::Get<T>(_sourceProperty)));
    }
    virtual T FilterValue(T value) const { return value; }

    PropertyDelegate _sourceProperty;
    PropertyDelegate _targetProperty;
};

class DataReceiverLinkBool : public DataReceiverLinkProperty<bool> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkBool>& type) {
        DescribeLink(type);
        type.Field("_inverse", &DataReceiverLinkBool::_inverse);
    }

protected:
    bool FilterValue(bool value) const override { return value != _inverse; }

private:
    bool _inverse = false;
};

class DataReceiverLinkColor : public DataReceiverLinkProperty<engine::Color> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkColor>& type) { DescribeLink(type); }
};
class DataReceiverLinkFloat : public DataReceiverLinkProperty<float> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkFloat>& type) { DescribeLink(type); }
};
class DataReceiverLinkInt : public DataReceiverLinkProperty<int> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkInt>& type) { DescribeLink(type); }
};
class DataReceiverLinkObject : public DataReceiverLinkProperty<engine::Value> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkObject>& type) { DescribeLink(type); }
};
class DataReceiverLinkString : public DataReceiverLinkProperty<std::string> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkString>& type) { DescribeLink(type); }
};
class DataReceiverLinkVector2 : public DataReceiverLinkProperty<glm::vec2> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkVector2>& type) { DescribeLink(type); }
};
class DataReceiverLinkVector3 : public DataReceiverLinkProperty<glm::vec3> {
public:
    static void Describe(engine::TypeBuilder<DataReceiverLinkVector3>& type) { DescribeLink(type); }
};

// Switches scene objects on and off from one boolean of a source: the active list follows the value, the
// inactive list its opposite, handled second.
class DataReceiverSceneObjectActive : public DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverSceneObjectActive>& type);

protected:
    bool Init() override { return _sourceProperty.Initialize<bool>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void OnUpdateReceiver() override;

private:
    bool _inverse = false;
    PropertyDelegate _sourceProperty;
    std::vector<engine::Handle<engine::SceneObject>> _activeTargets;
    std::vector<engine::Handle<engine::SceneObject>> _inactiveTargets;
};

// Calls its messages each time one property of a source reads other than it did at the last update; the
// first value it reads is only remembered. A name field, say, empties once the name that it was typed for changed.
class DataReceiverChangeMessage : public DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverChangeMessage>& type);

protected:
    bool Init() override { return _sourceProperty.Initialize<engine::Value>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(_sourceProperty.GetTarget()); }
    void OnUpdateReceiver() override;

private:
    PropertyDelegate _sourceProperty;
    std::vector<MessageDelegate> _messages;
    engine::Value _lastValue;
    bool _hasValue = false;
};

}  // namespace mv8k::binding
