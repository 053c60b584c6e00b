/*
 * Sets the shared anchor at construction and clears it at destruction, so outliving handles read
 * null.
 */
#include "engine/core/engine_object.h"

namespace mv8k::engine {

EngineObject::EngineObject() : _anchor(std::make_shared<detail::Anchor>()) {
    _anchor->object = this;
}

EngineObject::~EngineObject() {
    _anchor->object = nullptr;
}

}  // namespace mv8k::engine
