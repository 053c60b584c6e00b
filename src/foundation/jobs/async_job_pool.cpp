#include "foundation/jobs/async_job_pool.h"

#include <vector>

namespace mv8k::foundation {
namespace {

struct Pool {
    std::type_index type;
    std::vector<std::shared_ptr<AsyncJob<>>> free;  // the one released last on top
};

struct PoolState {
    std::vector<Pool> pools;          // position i holds the pool of index i
    std::vector<int32_t*> typeSlots;  // the type indices handed out, cleared by Reset
};

PoolState& State() {
    static PoolState state;
    return state;
}

}  // namespace

int32_t AsyncJobPool::AddPool(std::type_index type, int32_t* indexSlot) {
    auto& state = State();
    state.pools.push_back({type, {}});
    state.typeSlots.push_back(indexSlot);
    return static_cast<int32_t>(state.pools.size() - 1);
}

std::shared_ptr<AsyncJob<>> AsyncJobPool::Take(int32_t poolIndex) {
    auto& free = State().pools.at(static_cast<std::size_t>(poolIndex)).free;
    if (free.empty()) return nullptr;
    auto job = std::move(free.back());
    free.pop_back();
    return job;
}

void AsyncJobPool::Release(std::shared_ptr<AsyncJob<>> job, int32_t poolIndex) {
    auto& pools = State().pools;
    engine::Check(poolIndex >= 0 && static_cast<std::size_t>(poolIndex) < pools.size(), "No job pool {}", poolIndex);
    engine::Check(job != nullptr, "A null job released to pool {}", poolIndex);
    Pool& pool = pools[static_cast<std::size_t>(poolIndex)];
    // A pool hands out its jobs by static cast, so only its own class may enter.
    engine::Check(std::type_index(typeid(*job)) == pool.type, "A job of another class released to pool {}", poolIndex);
    pool.free.push_back(std::move(job));
}

std::size_t AsyncJobPool::FreeCount(int32_t poolIndex) {
    return State().pools.at(static_cast<std::size_t>(poolIndex)).free.size();
}

void AsyncJobPool::Reset() {
    auto& state = State();
    for (int32_t* slot : state.typeSlots) *slot = -1;
    // Moved out first: a job freed here may release something into the pools.
    auto pools = std::move(state.pools);
    state = {};
    pools.clear();
}

}  // namespace mv8k::foundation
