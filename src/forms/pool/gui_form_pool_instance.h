#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

// The pool's mark on the root of every instance it made.
class GUIFormPoolInstance : public engine::Component {
public:
    int32_t templateId() const { return _templateId; }
    int32_t instanceId() const { return _instanceId; }
    // Hand-outs after the first.
    int32_t generation() const { return _generation; }
    void SetTemplateId(int32_t id) { _templateId = id; }
    void SetInstanceId(int32_t id) { _instanceId = id; }
    void IncreaseGeneration() { ++_generation; }
    void ResetGeneration() { _generation = 0; }

    static void Describe(engine::TypeBuilder<GUIFormPoolInstance>& type);

private:
    int32_t _templateId = 0;
    int32_t _instanceId = 0;
    int32_t _generation = 0;
};

}  // namespace mv8k::forms
