#pragma once

#include "engine/core/fault.h"
#include "engine/core/value.h"
#include "foundation/change/subscriber.h"

namespace mv8k::foundation {

// Lets a subscriber of T sources sit among subscribers of untyped ones: each source is cast to T. An empty
// source passes as empty; a source of another type is a Fault.
template <class T>
class SubscriberProxy : public ISubscriber<engine::Value> {
public:
    explicit SubscriberProxy(ISubscriber<T*>& subject) : subject(&subject) {}

    void Subscribe(const engine::Value& source) override { subject->Subscribe(Cast(source)); }
    void Unsubscribe(const engine::Value& source) override { subject->Unsubscribe(Cast(source)); }

    ISubscriber<T*>* subject;

private:
    static T* Cast(const engine::Value& source) {
        if (source.isNull()) return nullptr;
        T* typed = source.AsObject<T>();
        engine::Check(typed != nullptr, "Invalid cast: the source is of another type than its subscriber takes");
        return typed;
    }
};

}  // namespace mv8k::foundation
