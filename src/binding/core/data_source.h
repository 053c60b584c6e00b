#pragma once

#include "binding/core/event_receivers.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::binding {

class IDataReceiver {
public:
    virtual ~IDataReceiver() = default;
    virtual int receiverPriority() const = 0;
    virtual bool receiverEnabled() const = 0;
    virtual void UpdateReceiver() = 0;
};

// The receivers of one source; a disabled receiver is skipped.
class DataEventReceivers : public EventReceivers<IDataReceiver> {
protected:
    int GetPriority(const IDataReceiver& receiver) const override { return receiver.receiverPriority(); }
    void InvokeReceiver(IDataReceiver& receiver) override {
        if (receiver.receiverEnabled()) receiver.UpdateReceiver();
    }
};

class IDataSource {
public:
    virtual ~IDataSource() = default;
    // The source offers valid data now.
    virtual bool sourceEnabled() const = 0;
    virtual DataEventReceivers& receivers() = 0;

    static void Describe(engine::TypeBuilder<IDataSource>& type);
};

namespace DataBindingUtils {
inline void AddReceiver(IDataSource& source, IDataReceiver& receiver) {
    source.receivers().AddReceiver(&receiver);
}
inline void RemoveReceiver(IDataSource& source, IDataReceiver& receiver) {
    source.receivers().RemoverReceiver(&receiver);
}
inline void UpdateReceivers(IDataSource& source) {
    source.receivers().Invoke();
}
}  // namespace DataBindingUtils

// A behaviour that holds data and tells its receivers, at once and in priority order, when it changed.
class DataSource : public engine::SceneBehaviour, public IDataSource {
public:
    bool sourceEnabled() const override { return true; }
    DataEventReceivers& receivers() override { return _dataReceivers; }

    void MarkAsChanged() { OnDataChanged(); }

    static void Describe(engine::TypeBuilder<DataSource>& type);

protected:
    DataSource() = default;
    virtual void OnDataChanged() { DataBindingUtils::UpdateReceivers(*this); }

private:
    DataEventReceivers _dataReceivers;
};

}  // namespace mv8k::binding
