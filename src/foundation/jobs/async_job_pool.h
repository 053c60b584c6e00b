#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeindex>

#include "foundation/jobs/async_job.h"

namespace mv8k::foundation {

// A pool of jobs per job class, found by the class's index in constant time. Pools never shrink.
// A job taken with Get goes back to its pool when its owner disposes it; one made with make_shared never does.
class AsyncJobPool {
public:
    // A ready, unstarted job: the one released last, or a new one.
    template <class TJob>
    requires std::derived_from<TJob, AsyncJob<>> && std::default_initializable<TJob>
    static std::shared_ptr<TJob> Get() {
        int32_t& index = TypeIndex<TJob>();
        if (index < 0) index = AddPool(typeid(TJob), &index);
        std::shared_ptr<AsyncJob<>> job = Take(index);
        if (!job) job = std::make_shared<TJob>();
        job->_poolIndex = index;
        job->Revive();
        return std::static_pointer_cast<TJob>(std::move(job));
    }

    // Hands a disposed job back to the pool at `poolIndex`; only Dispose calls it.
    static void Release(std::shared_ptr<AsyncJob<>> job, int32_t poolIndex);

    // The index of TJob's pool; -1 until its first Get.
    template <class TJob>
    static int32_t IndexOf() {
        return TypeIndex<TJob>();
    }
    static std::size_t FreeCount(int32_t poolIndex);

    // Forgets every pool and every type index.
    static void Reset();

private:
    template <class TJob>
    static int32_t& TypeIndex() {
        static int32_t index = -1;
        return index;
    }
    static int32_t AddPool(std::type_index type, int32_t* indexSlot);
    static std::shared_ptr<AsyncJob<>> Take(int32_t poolIndex);
};

}  // namespace mv8k::foundation
