#pragma once

#include <functional>
#include <string_view>

namespace mv8k::engine {

class Scene;
class SceneObject;
class Transform;

// Builds scene objects from scene files (scenes/NAME.yaml) and templates (templates/...). The whole tree
// stands, with every field set and every "$path" resolved, before any created or enabled hook runs. Mistakes
// are reported with file and line and skipped; the rest is built.
namespace SceneContent {

// Builds scenes/NAME.yaml into `scene`, or under `parent` in it (the content check builds under an inactive
// object, so that no hook runs). False when the file is missing or broken, or had mistakes.
bool BuildScene(std::string_view name, Scene& scene, Transform* parent = nullptr,
                const std::function<void(float progress)>& reportProgress = {});
// The scene loader's builder: builds scenes/NAME.yaml for the scene's own name, reporting progress from 0 to 1
// as its root objects stand. False only when there is no such scene or its file is broken: mistakes inside
// are reported and left out, and the scene goes on.
bool BuildNamedScene(Scene& scene, const std::function<void(float progress)>& reportProgress);
// Makes BuildNamedScene the scene loader's builder, and finishes asynchronous asset loads at the start of each
// frame. The boot calls it after each ResetEngine.
void Install();
// A new instance of the template at `path` under `parent`, or among the active scene's roots; nullptr when the
// file is missing or broken.
SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);

}  // namespace SceneContent

}  // namespace mv8k::engine
