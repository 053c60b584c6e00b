#include "engine/assets/scene_content.h"

#include <optional>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/internal/scene_builder.h"
#include "engine/core/type.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace mv8k::engine {

namespace {

// Builds new roots into `scene` and gives the active scene back afterwards.
class SceneTarget {
public:
    explicit SceneTarget(Scene& scene) {
        auto& scenes = SceneManager::Instance();
        _previous = scenes.scenes().empty() ? nullptr : &scenes.activeScene();
        scenes.SetActiveScene(scene);
    }
    ~SceneTarget() {
        if (_previous) SceneManager::Instance().SetActiveScene(*_previous);
    }
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

private:
    Scene* _previous;
};

// Nothing when there is no such scene or its file is broken; else whether it was built without a mistake.
std::optional<bool> BuildSceneFile(std::string_view name, Scene& scene, Transform* parent,
                                   const std::function<void(float progress)>& reportProgress) {
    auto file = ContentFiles::Get(fmt::format("scenes/{}", name));
    if (file->missing) {
        ContentErrors::Report(file->fileName, 0, fmt::format("no scene '{}'", name));
        return std::nullopt;
    }
    if (!file->ok()) {
        ContentErrors::Report(file->fileName, file->errorLine, file->error);
        return std::nullopt;
    }
    const int errorsBefore = ContentErrors::count();
    const ContentNode& root = file->root;
    if (!root.isMapping()) {
        ContentErrors::Report(root, "a scene was expected: a mapping with 'objects:'");
        return std::nullopt;
    }
    for (const auto& key : root.keys)
        if (key.text != "objects" && key.text != "renderSettings")
            ContentErrors::Report(key, fmt::format("unknown key '{}'; expected objects or renderSettings", key.text));
    SceneTarget target(scene);
    SceneGraph::Batch batch;
    internal::SceneBuilder builder;
    builder.Keep(file);
    if (const ContentNode* objects = root.Find("objects")) {
        if (objects->isSequence()) {
            const auto count = static_cast<float>(objects->items.size());
            for (std::size_t i = 0; i < objects->items.size(); ++i) {
                builder.Build(objects->items[i], parent, {nullptr, &scene, parent}, false);
                if (reportProgress) reportProgress(0.9f * static_cast<float>(i + 1) / count);
            }
        } else if (!objects->isNull())
            ContentErrors::Report(*objects, "a list of objects was expected");
    }
    builder.Finish();
    // The scene's look: the defaults with the fields it gives. A scene built under an object (the check) is read
    // but leaves the look as it is.
    if (const ContentNode* look = root.Find("renderSettings")) {
        const Type* type = TypeOf<RenderSettings>();
        if (look->isMapping() && type) {
            RenderSettings settings;
            builder.SetFields(&settings, *type, *look, {nullptr, &scene, parent});
            if (!parent) RenderSettings::current() = settings;
        } else {
            ContentErrors::Report(*look, "the scene's render settings were expected: a mapping of their fields");
        }
    }
    if (reportProgress) reportProgress(1);
    return ContentErrors::count() == errorsBefore;
}

}  // namespace

namespace SceneContent {

bool BuildScene(std::string_view name, Scene& scene, Transform* parent,
                const std::function<void(float progress)>& reportProgress) {
    return BuildSceneFile(name, scene, parent, reportProgress).value_or(false);
}

bool BuildNamedScene(Scene& scene, const std::function<void(float progress)>& reportProgress) {
    return BuildSceneFile(scene.name(), scene, nullptr, reportProgress).has_value();
}

void Install() {
    SceneManager::Instance().SetSceneBuilder(BuildNamedScene);
    Assets::Instance().UpdateOn(EngineLoop::Instance().frameStarted);
}

SceneObject* Instantiate(std::string_view path, Transform* parent) {
    SceneGraph::Batch batch;
    internal::SceneBuilder builder;
    ContentNode use;
    use.kind = ContentNode::Kind::Scalar;
    use.text = std::string(path);
    SceneObject* object = builder.BuildTemplate(use, parent);
    builder.Finish();
    return object;
}

}  // namespace SceneContent

}  // namespace mv8k::engine
