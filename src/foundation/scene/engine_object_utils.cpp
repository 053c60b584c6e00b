/*
 * Picks one of the object store's two destroy calls by the flag; the object comes by reference, so
 * callers must rule out null first.
 */
#include "foundation/scene/engine_object_utils.h"

#include "engine/core/object_store.h"

namespace mv8k::foundation::EngineObjectUtils {

void DestroySelf(engine::EngineObject& object, bool forceImmediate) {
    auto& store = engine::ObjectStore::Instance();
    if (forceImmediate)
        store.DestroyImmediate(object);
    else
        store.Destroy(object);
}

}  // namespace mv8k::foundation::EngineObjectUtils
