#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "app/components/app_component.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/character_data.h"

namespace mv8k::engine {
class AnimatorController;
class Camera;
class Light;
class SceneObject;
class Texture;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::app {
class IRoutineContainer;
class RoutineContainer;
}  // namespace mv8k::app

namespace mv8k::meta {

// The root of the preview render scene: where a rider stands, the camera and light that picture it and the
// look of the picture.
class CharacterPreviewRenderScene : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Light> _light;
    engine::Color _ambientColor{1, 1, 1, 1};      // flat ambient light while rendering
    engine::Handle<engine::Texture> _reflection;  // custom reflection while rendering
    engine::Handle<engine::Transform> _characterPoint;
    std::shared_ptr<engine::AnimatorController> _animatorController;  // its "Idle" state is the pose
    float _clipTime = 0.5f;                                           // the pose's place in its clip, 0 to 1

    engine::Camera* renderCamera() const;
    const std::shared_ptr<vehicles::CharacterData>& currentCharacterData() const { return _currentCharacterData; }

    void PlaceCharacter(const std::shared_ptr<vehicles::CharacterData>& data);
    // Freezes the placed rider in the pose.
    void SetupCharacter();
    void PrepareRendering();
    // Restores the render settings saved by PrepareRendering; nothing when none are saved.
    void ClearRendering();
    void ClearCharacter();

    static void Describe(engine::TypeBuilder<CharacterPreviewRenderScene>& type);

private:
    struct SavedSettings;

    std::shared_ptr<vehicles::CharacterData> _currentCharacterData;
    engine::Handle<engine::SceneObject> _characterGO;
    std::shared_ptr<SavedSettings> _savedSettings;
};

// Renders rider looks into textures, one a frame, the latest request first; each look once a run.
class CharacterPreviewRenderer : public app::AppComponent,
                                 public std::enable_shared_from_this<CharacterPreviewRenderer> {
public:
    struct CharacterRenderInput {
        int32_t renderId = 0;
        std::string name;  // the suit record's name
        glm::ivec2 textureSize{0, 0};
        std::shared_ptr<vehicles::CharacterData> characterData;  // a private copy
    };
    struct CharacterRenderResult {
        int32_t renderId = 0;
        glm::vec4 uv{0, 0, 1, 1};
        engine::Handle<engine::Texture> texture;
    };

    explicit CharacterPreviewRenderer(std::string renderSceneTemplate = {});

    glm::ivec2 textureSize{512, 1024};  // pixels

    // The look's identity: character, suit and style; 0 for none.
    static int32_t GetRenderId(const vehicles::CharacterData* data);
    bool GetRenderResult(int32_t renderId, CharacterRenderResult& result) const;
    // Queues a render of the look unless one is pending or done.
    void RequestRender(const std::shared_ptr<vehicles::CharacterData>& data);
    bool isRendering() const { return _isRendering; }
    std::size_t pendingCount() const { return _renderInputs.size(); }

    static void Describe(engine::TypeBuilder<CharacterPreviewRenderer>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    static engine::Routine C_RenderQueue(engine::Handle<app::RoutineContainer> container,
                                         std::weak_ptr<CharacterPreviewRenderer> renderer);
    // One render; a failure ends nothing but this render.
    bool RenderNext();
    CharacterRenderResult Render(const CharacterRenderInput& input);
    CharacterPreviewRenderScene* FindScene() const;

    std::string _renderSceneTemplate;
    std::vector<CharacterRenderInput> _renderInputs;  // a stack: the last is rendered first
    std::vector<CharacterRenderResult> _renderResults;
    engine::Handle<app::RoutineContainer> _routineContainer;
    engine::Handle<engine::SceneObject> _renderSceneInstance;
    int32_t _routineId = -1;
    bool _isRendering = false;
};

}  // namespace mv8k::meta
