/*
 * Keeps one process-wide list of callbacks, each tied to a reflected type, and runs those whose
 * type fits the one being marked. A mark first copies the matching callbacks into a pooled list
 * and only then calls them, so a callback can subscribe or unsubscribe without invalidating the
 * loop.
 */
#include "app/components/app_component_changes.h"

#include <memory>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "engine/core/type.h"
#include "foundation/pools/list_pool.h"
#include "foundation/reflection/reflection_utils.h"

namespace mv8k::app::AppComponentChanges {

namespace {
struct Subscriber {
    uint64_t id;
    const engine::Type* type;
    // Shared so that a callback already selected for a pass survives the removal of its
    // subscriber. One whose subscription ends in the middle of a pass is therefore still called in
    // it.
    std::shared_ptr<Callback> callback;
};

struct Subscribers : engine::detail::EventSlots {
    std::vector<Subscriber> list;
    uint64_t nextId = 0;
    void Remove(uint64_t id) override {
        std::erase_if(list, [id](const Subscriber& subscriber) { return subscriber.id == id; });
    }
};

// Held shared: subscriptions end through a weak link to the list.
struct Changes : engine::ProcessWide<Changes> {
    std::shared_ptr<Subscribers> subscribers = std::make_shared<Subscribers>();
};

std::shared_ptr<Subscribers>& ChangeSubscribers() {
    return Changes::Instance().subscribers;
}

void CheckType(const engine::Type* type) {
    engine::Check(type != nullptr, "Value cannot be null. (Parameter 'type')");
}
}  // namespace

engine::Subscription Subscribe(const engine::Type* type, Callback callback) {
    CheckType(type);
    auto& state = ChangeSubscribers();
    // Ids count up from 1 and identify the subscription, not the pair, so two equal subscriptions
    // can end separately.
    const uint64_t id = ++state->nextId;
    state->list.push_back({id, type, std::make_shared<Callback>(std::move(callback))});
    return engine::Subscription(state, id);
}

void MarkAsChanged(const engine::Type* type) {
    CheckType(type);
    auto selected = foundation::ListPoolUtils::Get<std::shared_ptr<Callback>>();
    for (const Subscriber& subscriber : ChangeSubscribers()->list)
        if (foundation::ReflectionUtils::CanConvert(type, *subscriber.type))
            selected.list().push_back(subscriber.callback);
    for (const auto& callback : selected.list()) {
        try {
            // Calling an empty std::function would throw, so empty callbacks are skipped.
            if (*callback) (*callback)();
        } catch (const std::exception& fault) {
            engine::Log::Fault("AppComponentChanges.MarkAsChanged", fault);
        }
    }
}

void Reset() {
    Changes::Reset();
}

}  // namespace mv8k::app::AppComponentChanges
