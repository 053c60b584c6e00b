#pragma once

#include <vector>

#include "binding/core/data_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace mv8k::binding {

// What a receiver's GetDataSources is given: each object offered that is a data source counts once, in the
// order first offered; anything else is ignored.
class IDataSourceApplier {
public:
    virtual ~IDataSourceApplier() = default;
    virtual void ApplyDataSource(const engine::Handle<engine::EngineObject>& object) = 0;
};

// A behaviour that reads the data of its sources (through property delegates) and applies it. It collects
// and subscribes to its sources on its first enable, and is updated by them while it is enabled and, unless
// canUpdateDisabled, while all of them are enabled.
class DataReceiver : public engine::SceneBehaviour, public IDataReceiver {
public:
    int priority = 0;  // order among the receivers of one source, ascending; read when subscribing
    engine::Event<> receiverUpdated;

    int receiverPriority() const override { return priority; }
    bool receiverEnabled() const override;
    void UpdateReceiver() final;
    // Initialises again, then updates when enabled.
    void ForceInit();

    bool initialized() const { return _initialized; }
    bool allSourcesEnabled() const;

    static void Describe(engine::TypeBuilder<DataReceiver>& type);

protected:
    DataReceiver() = default;

    virtual bool canUpdateDisabled() const { return false; }
    // Binds the receiver's delegates; false leaves it inert.
    virtual bool Init() { return true; }
    virtual void GetDataSources(IDataSourceApplier& applier) = 0;
    virtual void OnUpdateReceiver() = 0;
    virtual void HandleEnable();
    virtual void HandleDisable() {}
    // Collects the sources again and subscribes to them, as after initialisation, without initialising again.
    void UpdateDataSourceList();
    virtual void HandleDestroy();

    void OnEnabled() override { HandleEnable(); }
    void OnDisabled() override { HandleDisable(); }
    void OnDestroyed() override { HandleDestroy(); }
    void OnDestroyObject() override;

private:
    struct Source {
        IDataSource* source;
        engine::Handle<engine::EngineObject> object;
    };
    void DoInitialization();
    void Unsubscribe();

    std::vector<Source> _dataSources;
    bool _collected = false;  // _dataSources holds a collection
    bool _initialized = false;
    bool _hasInitialization = false;
};

}  // namespace mv8k::binding
