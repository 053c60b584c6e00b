#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "foundation/json/hash.h"

namespace mv8k::server {

struct DataObserverInput {
    std::shared_ptr<foundation::Hash> json;  // the reply the reload is based on
};

// A manager cleared and reloaded from the buckets after the login and after every successful reply.
class IDataObserver {
public:
    virtual ~IDataObserver() = default;
    virtual void Clear() = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const DataObserverInput& input) = 0;
};

// What a manager's API does for it: a manager forwards its IDataObserver calls here with itself.
template <class T>
class IDataObserverTranslator {
public:
    virtual ~IDataObserverTranslator() = default;
    virtual void Clear() = 0;
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const DataObserverInput& input, T& observer) = 0;
};

template <class T>
class IObserverServerApi {
public:
    virtual ~IObserverServerApi() = default;
    virtual void Clear() = 0;
    // Rebuilds the observer from the buckets already received.
    virtual void ReloadFromBucket(T& observer) = 0;
};

// Base of every server-backed feature API.
class ServerApiBase : public app::AppComponent {};

namespace ServerApiUtils {
std::shared_ptr<foundation::IAsyncJob<bool>> ReloadJob(std::function<void()> reloadFromBucket);
// A job that, when started, calls ReloadFromBucket at once and completes with true.
template <class T>
std::shared_ptr<foundation::IAsyncJob<bool>> ReloadJob(IObserverServerApi<T>& api, T& observer) {
    return ReloadJob([&api, &observer] { api.ReloadFromBucket(observer); });
}
}  // namespace ServerApiUtils

template <class T>
class ObserverServerApiBase : public ServerApiBase, public IDataObserverTranslator<T>, public IObserverServerApi<T> {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const DataObserverInput&, T& observer) override {
        return ServerApiUtils::ReloadJob<T>(*this, observer);
    }
};

namespace DataObserverUtils {
// Reloads every registered observer one after another (each after the previous one's job completed),
// clearing each first when asked; each observer that is changeable is marked changed after its reload.
// Unstarted; disposing it disposes every step.
std::shared_ptr<foundation::IAsyncJob<bool>> CreateReloadObserversJob(std::shared_ptr<foundation::Hash> reply,
                                                                      bool useClear);
}  // namespace DataObserverUtils

}  // namespace mv8k::server
