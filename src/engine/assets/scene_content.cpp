#include "engine/assets/scene_content.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// The parsed scene scenes/NAME.yaml; nothing, with the mistake reported, when it is missing or broken.
std::shared_ptr<const ContentFile> SceneFile(std::string_view name, const ContentNode* usedAt) {
    auto file = ContentFiles::Get(fmt::format("scenes/{}", name));
    if (file->missing) {
        if (usedAt)
            ContentErrors::Report(*usedAt, fmt::format("no scene '{}' to use", name));
        else
            ContentErrors::Report(file->fileName, 0, fmt::format("no scene '{}'", name));
        return nullptr;
    }
    if (!file->ok()) {
        ContentErrors::Report(file->fileName, file->errorLine, file->error);
        return nullptr;
    }
    if (!file->root.isMapping()) {
        ContentErrors::Report(file->root, "a scene was expected: a mapping with 'objects:'");
        return nullptr;
    }
    return file;
}

// One scene file and the scenes it uses, built into one tree: the used scene's objects come first, and its
// render settings are the defaults that this scene's own fields override.
class SceneFileBuilder {
public:
    SceneFileBuilder(Scene& scene, Transform* parent) : _context{nullptr, &scene, parent}, _parent(parent) {}

    // Builds `file` after the scene that it uses; `progress` goes from 0 to 0.9 over this file's own objects.
    void Build(const std::shared_ptr<const ContentFile>& file, const std::function<void(float)>& progress,
               std::vector<std::string>& using_) {
        const ContentNode& root = file->root;
        for (const auto& key : root.keys())
            if (key.text != "use" && key.text != "objects" && key.text != "renderSettings")
                ContentErrors::Report(
                    key, fmt::format("unknown key '{}'; expected use, objects or renderSettings", key.text));
        _builder.Keep(file);
        if (const ContentNode* use = root.Find("use")) Use(*use, using_);
        if (const ContentNode* objects = root.Find("objects")) {
            if (objects->isSequence()) {
                const auto count = static_cast<float>(objects->items().size());
                for (std::size_t i = 0; i < objects->items().size(); ++i) {
                    _builder.Build(objects->items()[i], _parent, _context, false);
                    if (progress) progress(0.9f * static_cast<float>(i + 1) / count);
                }
            } else if (!objects->isNull())
                ContentErrors::Report(*objects, "a list of objects was expected");
        }
        if (const ContentNode* look = root.Find("renderSettings")) {
            if (look->isMapping())
                _looks.push_back(look);
            else
                ContentErrors::Report(*look, "the scene's render settings were expected: a mapping of their fields");
        }
    }

    // The look: the defaults with the fields of the used scenes, then of the scene itself; set for the game only
    // when the scene stands alone (one built under an object, by the check, is read but leaves the look as it is).
    void Finish() {
        _builder.Finish();
        const Type* type = TypeOf<RenderSettings>();
        if (_looks.empty() || !type) return;
        RenderSettings settings;
        for (const ContentNode* look : _looks) _builder.SetFields(&settings, *type, *look, _context);
        if (!_parent) RenderSettings::current() = settings;
    }

private:
    void Use(const ContentNode& use, std::vector<std::string>& using_) {
        if (!use.isScalar() || use.text.empty()) {
            ContentErrors::Report(use, "the name of a scene to use was expected");
            return;
        }
        if (std::find(using_.begin(), using_.end(), use.text) != using_.end()) {
            ContentErrors::Report(use, fmt::format("scene '{}' uses itself", use.text));
            return;
        }
        auto used = SceneFile(use.text, &use);
        if (!used) return;
        using_.emplace_back(use.text);
        Build(used, {}, using_);
        using_.pop_back();
    }

    internal::SceneBuilder _builder;
    internal::PathScope _context;
    Transform* _parent;
    std::vector<const ContentNode*> _looks;
};

// Nothing when there is no such scene or its file is broken; else whether it was built without a mistake.
std::optional<bool> BuildSceneFile(std::string_view name, Scene& scene, Transform* parent,
                                   const std::function<void(float progress)>& reportProgress) {
    auto file = SceneFile(name, nullptr);
    if (!file) return std::nullopt;
    const int errorsBefore = ContentErrors::count();
    SceneTarget target(scene);
    SceneGraph::Batch batch;
    SceneFileBuilder builder(scene, parent);
    std::vector<std::string> using_{std::string(name)};
    builder.Build(file, reportProgress, using_);
    builder.Finish();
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
    use.text = path;
    SceneObject* object = builder.BuildTemplate(use, parent);
    builder.Finish();
    return object;
}

}  // namespace SceneContent

}  // namespace mv8k::engine
