#pragma once

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace mv8k::engine {

// Takes down what a sound test made: the scenes and their objects, the sound device, the types and the log's sink.
inline void ResetAudioWorld() {
    SceneManager::Reset();
    ObjectStore::Reset();
    SceneGraph::Reset();
    AudioSystem::Reset();
    TypeRegistry::Reset();
    Log::SetSink({});
}

}  // namespace mv8k::engine
