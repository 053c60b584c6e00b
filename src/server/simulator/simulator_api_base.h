#pragma once

#include "app/components/app_component.h"
#include "server/data/buckets/data_observer.h"

namespace mv8k::server {

// Marker of components that answer in place of the game server or of an outside service.
class ISimulator {
public:
    virtual ~ISimulator() = default;
};

class SimulatorApiBase : public app::AppComponent, public ISimulator {};

// A simulated API that observes: dirty once its simulated data was cleared and not rebuilt since, which
// tells its reload to ask the developer rather than answer at once.
template <class T>
class ObserverSimulatorApiBase : public SimulatorApiBase, public IDataObserverTranslator<T> {
public:
    // An API that also is another interface's translator overrides it only to call this one.
    void Clear() override {
        OnClear();
        _isDirty = true;
    }
    bool isDirty() const { return _isDirty; }
    void MarkAsDirty() { _isDirty = true; }
    void ClearDirty() { _isDirty = false; }

protected:
    virtual void OnClear() {}

private:
    bool _isDirty = false;
};

}  // namespace mv8k::server
