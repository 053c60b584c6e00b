/*
 * Defines what the forms pool tells its listeners around a hand-out and a return. Handlers are
 * registered through the common base, and each derived interface receives one of the four events,
 * so a listener implements just the ones it needs.
 */
#pragma once

#include <cstdint>

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::forms {

struct FormPoolCreateHandlerParams {
    int32_t templateId = 0;
    int32_t instanceId = 0;
    engine::SceneObject* instance = nullptr;
    bool isNew = false;  // made for this hand-out
};

struct FormPoolDestroyHandlerParams {
    // Both ids are 0 when the form carries no pool marker.
    int32_t templateId = 0;
    int32_t instanceId = 0;
    engine::SceneObject* instance = nullptr;
    bool isPooled = false;  // kept for reuse rather than destroyed
};

// The interfaces below inherit this virtually, so a class implementing several of them has a
// single base and converts to this pointer without ambiguity.
class IFormPoolEventHandler {
public:
    virtual ~IFormPoolEventHandler() = default;
};
// About to be handed out, still inactive.
class IFormPoolBeforeCreateHandler : public virtual IFormPoolEventHandler {
public:
    virtual void OnBeforeInstanceCreate(const FormPoolCreateHandlerParams& params) = 0;
};
// Handed out, active.
class IFormPoolCreateHandler : public virtual IFormPoolEventHandler {
public:
    virtual void OnInstanceCreate(const FormPoolCreateHandlerParams& params) = 0;
};
class IFormPoolBeforeDestroyHandler : public virtual IFormPoolEventHandler {
public:
    virtual void OnBeforeInstanceDestroy(const FormPoolDestroyHandlerParams& params) = 0;
};
class IFormPoolDestroyHandler : public virtual IFormPoolEventHandler {
public:
    // Sent after the release or destruction, so the instance pointer may no longer be usable.
    virtual void OnInstanceDestroy(const FormPoolDestroyHandlerParams& params) = 0;
};

}  // namespace mv8k::forms
