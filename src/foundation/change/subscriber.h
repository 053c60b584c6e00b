#pragma once

namespace mv8k::foundation {

// Knows how to attach itself to a source and detach again, usually through the source's `changed` event.
// T is how the source is held: a pointer, shared_ptr, Handle or Value.
template <class T>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    virtual void Subscribe(const T& source) = 0;
    virtual void Unsubscribe(const T& source) = 0;
};

}  // namespace mv8k::foundation
