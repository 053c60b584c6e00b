/*
 * Builds the job that reloads the registered observers one by one after a reply. Each observer
 * gets a step that clears it if asked, starts its reload job and completes when that job does. The
 * steps run in a queue, wrapped so that the whole yields a bool.
 */
#include "server/data/buckets/data_observer.h"

#include <typeinfo>

#include "app/components/app_component_registry.h"
#include "app/jobs/converted_async_job.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "foundation/jobs/queue_async_job.h"

namespace mv8k::server {

namespace {

// One observer's step: clear when asked, then its own reload job; the step completes after it.
class ObserverReloadJob final : public foundation::AsyncJob<> {
public:
    std::shared_ptr<IDataObserver> observer;
    DataObserverInput observerInput;
    bool useClear = false;

protected:
    bool StartJob() override {
        if (useClear) observer->Clear();
        auto reload = observer->Reload(observerInput);
        // Null means there is nothing to wait for; the step completes here, or the queue could not
        // go on.
        if (!reload) {
            OnObserverReloaded();
            return true;
        }
        return foundation::AsyncJobUtils::Start(reload, Guard([this] { OnObserverReloaded(); }));
    }
    // Steps are pooled: a leftover observer, reply or flag would carry over into the next use.
    void OnDispose() override {
        observer = nullptr;
        observerInput = {};
        useClear = false;
    }

private:
    void OnObserverReloaded() {
        // Marked before completion, so the mark is set before the next step can start.
        if (auto* changeable = dynamic_cast<foundation::IChangeable*>(observer.get())) changeable->MarkAsChanged();
        OnCompleted();
    }
};

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> ServerApiUtils::ReloadJob(std::function<void()> reloadFromBucket) {
    return foundation::AsyncJobUtils::JobFromAction<bool>([reload = std::move(reloadFromBucket)] {
        reload();
        return true;
    });
}

std::shared_ptr<foundation::IAsyncJob<bool>> DataObserverUtils::CreateReloadObserversJob(
    std::shared_ptr<foundation::Hash> reply, bool useClear) {
    auto queue = foundation::AsyncJobPool::Get<foundation::QueueAsyncJob>();
    for (const auto& observer : app::AppComponentRegistry::GetAll<IDataObserver>()) {
        auto step = foundation::AsyncJobPool::Get<ObserverReloadJob>();
        step->observer = observer;
        step->observerInput.json = reply;
        step->useClear = useClear;
        // Through the reference, typeid gives the observer's own class, not IDataObserver, as the
        // step's name.
        const IDataObserver& named = *observer;
        queue->AddJob(step, 1, app::detail::ShortTypeName(typeid(named)));
    }
    auto converted = foundation::AsyncJobPool::Get<app::ConvertedAsyncJob<bool>>();
    converted->SetJob(queue);
    // The queue has no result of its own, so a finished one counts as true.
    converted->SetConvert([](const std::shared_ptr<foundation::IAsyncJob<>>&) { return true; });
    return converted;
}

}  // namespace mv8k::server
