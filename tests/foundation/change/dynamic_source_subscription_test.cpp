#include "foundation/change/dynamic_source_subscription.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"
#include "foundation/change/subscriber_proxy.h"
#include "foundation/register_types.h"

namespace mv8k::foundation {
namespace {

struct Item : IChangeable {
    std::string name;
    explicit Item(std::string name) : name(std::move(name)) {}
};

// Records attach and detach calls, and counts changes of the sources it is attached to.
struct Recorder : ISubscriber<std::shared_ptr<Item>> {
    std::vector<std::string> calls;
    int changes = 0;
    engine::Subscription subscription;

    void Subscribe(const std::shared_ptr<Item>& source) override {
        calls.push_back("+" + source->name);
        subscription = source->changed.Subscribe([this] { ++changes; });
    }
    void Unsubscribe(const std::shared_ptr<Item>& source) override {
        calls.push_back("-" + source->name);
        subscription.End();
    }
};

class DynamicSourceSubscriptionTest : public testing::Test {
protected:
    std::shared_ptr<Item> a = std::make_shared<Item>("A");
    std::shared_ptr<Item> b = std::make_shared<Item>("B");
    DynamicSourceSubscription<std::shared_ptr<Item>> subscription;
    Recorder recorder;

    using Calls = std::vector<std::string>;
};

TEST_F(DynamicSourceSubscriptionTest, AttachesExactlyWhileEnabledWithASource) {
    subscription.UpdateSource(a, recorder);
    subscription.Disable(recorder);
    EXPECT_EQ(recorder.calls, Calls{});

    subscription.Enable(recorder);
    subscription.Enable(recorder);
    subscription.UpdateSource(a, recorder);
    EXPECT_EQ(recorder.calls, Calls{"+A"});

    a->MarkAsChanged();
    subscription.UpdateSource(b, recorder);
    a->MarkAsChanged();
    b->MarkAsChanged();
    EXPECT_EQ(recorder.changes, 2);

    subscription.ClearSource(recorder);
    subscription.Disable(recorder);
    subscription.Enable(recorder);
    EXPECT_EQ(recorder.calls, (Calls{"+A", "-A", "+B", "-B"}));
}

TEST_F(DynamicSourceSubscriptionTest, SourceChosenWhileDisabledIsAttachedOnEnable) {
    subscription.Enable(recorder);
    subscription.Disable(recorder);
    subscription.UpdateSource(a, recorder);
    subscription.UpdateSource(b, recorder);
    subscription.Enable(recorder);
    subscription.Disable(recorder);
    EXPECT_EQ(recorder.calls, (Calls{"+B", "-B"}));
}

TEST(ChangeableTest, MarkAsChangedRunsHandlersInOrderAndIsReachableByReflection) {
    engine::TypeRegistry::Reset();
    RegisterTypes();
    Item item("A");
    item.MarkAsChanged();  // no handlers: nothing happens

    std::vector<int> order;
    auto first = item.changed.Subscribe([&] { order.push_back(1); });
    auto second = item.changed.Subscribe([&] { order.push_back(2); });
    const engine::Type* type = engine::Types().Find("IChangeable");
    ASSERT_NE(type, nullptr);
    type->FindMember("MarkAsChanged")->invoke(static_cast<IChangeable*>(&item), {});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    engine::TypeRegistry::Reset();
}

struct ChangeableSubscriber : ISubscriber<IChangeable*> {
    std::vector<IChangeable*> attached;
    void Subscribe(IChangeable* const& source) override { attached.push_back(source); }
    void Unsubscribe(IChangeable* const& source) override { std::erase(attached, source); }
};

struct Unrelated {
    int x = 0;
};

TEST(SubscriberProxyTest, CastsUntypedSourcesForItsSubject) {
    engine::TypeRegistry::Reset();
    RegisterTypes();
    engine::Types().Add<Item>("Test.Item", "Test").Base<IChangeable>();
    engine::Types().Add<Unrelated>("Test.Unrelated", "Test");

    ChangeableSubscriber subject;
    SubscriberProxy<IChangeable> proxy(subject);
    auto item = std::make_shared<Item>("A");

    proxy.Subscribe(engine::Value(item));
    ASSERT_EQ(subject.attached.size(), 1u);
    EXPECT_EQ(subject.attached[0], static_cast<IChangeable*>(item.get()));
    proxy.Unsubscribe(engine::Value(item));
    EXPECT_TRUE(subject.attached.empty());

    proxy.Subscribe(engine::Value());
    EXPECT_EQ(subject.attached, std::vector<IChangeable*>{nullptr});
    EXPECT_THROW(proxy.Subscribe(engine::Value(std::make_shared<Unrelated>())), engine::Fault);
    engine::TypeRegistry::Reset();
}

}  // namespace
}  // namespace mv8k::foundation
