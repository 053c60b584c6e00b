/*
 * Turns rider looks into textures by placing a rider in a preview scene, drawing it with that
 * scene's camera and copying the pixels out. RequestRender puts a copy of the look on a stack and
 * starts a routine if none runs; the routine takes one look a frame through RenderNext and Render,
 * and GetRenderResult finds the stored pictures. Render drives the scene in a fixed order: place,
 * pose, switch settings, draw, then undo. The render settings are global, so they are swapped and
 * put back within one call.
 */
#include "meta/previews/character_preview_renderer.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "app/loop/routine_container.h"
#include "engine/anim/animator.h"
#include "engine/assets/scene_content.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/riders/character_utils.h"

namespace mv8k::meta {
namespace {

void SetLayerDeep(engine::Transform& root, int layer) {
    root.sceneObject().SetLayer(layer);
    for (std::size_t i = 0; i < root.childCount(); ++i) SetLayerDeep(root.GetChild(i), layer);
}

// Goes from the last child down, so the indexes still to visit stay valid whether a child leaves
// the list at once or later.
void DestroyChildren(engine::Transform& point) {
    for (std::size_t i = point.childCount(); i-- > 0;)
        engine::ObjectStore::Instance().Destroy(point.GetChild(i).sceneObject());
}

}  // namespace

// Defined here so that the header needs no render settings; a shared_ptr member may point to an
// incomplete type.
struct CharacterPreviewRenderScene::SavedSettings {
    engine::RenderSettings settings;
};

engine::Camera* CharacterPreviewRenderScene::renderCamera() const {
    return _camera.TryGet();
}

// The old children are destroyed first and the handle stays null until a skin exists, so after the
// early return SetupCharacter has nothing to pose.
void CharacterPreviewRenderScene::PlaceCharacter(const std::shared_ptr<vehicles::CharacterData>& data) {
    engine::Check(_characterPoint != nullptr, "The preview scene has no character point");
    DestroyChildren(*_characterPoint);
    _currentCharacterData = data;
    _characterGO = nullptr;
    vehicles::ICharacterSkin* skin = vehicles::CharacterUtils::CreateCharacterSkin(data, _characterPoint.TryGet());
    if (!skin) return;
    engine::Transform& placed = skin->skinTransform();
    // The three resets make the rider stand just as the character point does, whatever transform
    // the skin came with. With w first, (1, 0, 0, 0) is no rotation.
    placed.SetLocalPosition(glm::vec3(0));
    placed.SetLocalRotation(glm::quat(1, 0, 0, 0));
    placed.SetLocalScale(glm::vec3(1));
    // Every part takes the preview scene's layer, so a camera or light limited to that layer
    // covers the whole rider.
    SetLayerDeep(placed, sceneObject().layer());
    _characterGO = &skin->skinObject();
}

// The controller has to be set before Play can find its state. Speed 0 holds the clock, and
// Update(0) applies the pose now, because the picture is drawn in the same call chain, before a
// regular animation update. With _clipTime 0.5 a two second clip is frozen at one second.
void CharacterPreviewRenderScene::SetupCharacter() {
    auto* placed = _characterGO.TryGet();
    auto* animator = placed ? placed->GetComponentInChildren<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetController(_animatorController);
    animator->Rebind();
    animator->speed = 0;
    animator->Play("Idle", _clipTime);
    animator->Update(0);
}

void CharacterPreviewRenderScene::PrepareRendering() {
    auto& current = engine::RenderSettings::current();
    // A whole copy is saved before the first change. ClearRendering must come before the next
    // call, or the preview's values would be saved as the ones to restore.
    _savedSettings = std::make_shared<SavedSettings>(SavedSettings{current});
    current.ambientMode = engine::AmbientMode::Flat;
    current.ambientLight = _ambientColor;
    current.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    current.customReflection = _reflection;
    if (auto* light = _light.TryGet()) light->SetEnabled(true);
    if (auto* camera = _camera.TryGet()) camera->SetEnabled(true);
}

void CharacterPreviewRenderScene::ClearRendering() {
    if (auto* camera = _camera.TryGet()) camera->SetEnabled(false);
    if (auto* light = _light.TryGet()) light->SetEnabled(false);
    // Moving the pointer out empties the member, so a second call, or one after a failure ahead of
    // PrepareRendering, leaves the settings alone.
    if (auto saved = std::move(_savedSettings)) engine::RenderSettings::current() = saved->settings;
    _savedSettings = nullptr;
}

void CharacterPreviewRenderScene::ClearCharacter() {
    // Hidden at once, so that the rider cannot show up in another picture should its destruction
    // take effect later.
    if (auto* placed = _characterGO.TryGet()) placed->SetActive(false);
    _characterGO = nullptr;
    if (auto* point = _characterPoint.TryGet()) DestroyChildren(*point);
}

CharacterPreviewRenderer::CharacterPreviewRenderer(std::string renderSceneTemplate)
    : _renderSceneTemplate(std::move(renderSceneTemplate)) {}

// The id is the look's hash, so looks with equal hashes share one picture.
int32_t CharacterPreviewRenderer::GetRenderId(const vehicles::CharacterData* data) {
    return static_cast<int32_t>(vehicles::CharacterUtils::GetHash(data));
}

bool CharacterPreviewRenderer::GetRenderResult(int32_t renderId, CharacterRenderResult& result) const {
    for (const auto& done : _renderResults)
        if (done.renderId == renderId) {
            result = done;
            return true;
        }
    // Reset on a miss, so that the caller is not left with the texture of an earlier lookup.
    result = {};
    return false;
}

void CharacterPreviewRenderer::RequestRender(const std::shared_ptr<vehicles::CharacterData>& data) {
    const int32_t id = GetRenderId(data.get());
    auto same = [id](const auto& entry) { return entry.renderId == id; };
    if (std::any_of(_renderInputs.begin(), _renderInputs.end(), same) ||
        std::any_of(_renderResults.begin(), _renderResults.end(), same))
        return;
    // The caller may change its data before the turn comes; the copy keeps the picture in step
    // with the id computed above. The size is fixed now too, so a later change of textureSize
    // affects only later requests.
    auto copy = std::make_shared<vehicles::CharacterData>();
    if (data) data->CopyTo(*copy);
    _renderInputs.push_back({id, data && data->suitInfo ? data->suitInfo->name : std::string(), textureSize, copy});
    auto* container = _routineContainer.TryGet();
    // A routine that was stopped from outside no longer counts as rendering.
    if (!container || (_isRendering && container->IsRunning(_routineId))) return;
    _isRendering = true;
    // weak_from_this needs a shared_ptr that owns the renderer; without one the routine gets an
    // empty pointer and ends at its first lock.
    _routineId = container->StartNew(C_RenderQueue(_routineContainer, weak_from_this()));
}

// With two looks pending, it renders one, renders the other a frame later and, a frame after that,
// finds the stack empty and clears the flag, so that the next request starts a new routine.
engine::Routine CharacterPreviewRenderer::C_RenderQueue(engine::Handle<app::RoutineContainer> container,
                                                        std::weak_ptr<CharacterPreviewRenderer> renderer) {
    while (container != nullptr) {
        auto self = renderer.lock();
        if (!self) co_return;
        if (self->_renderInputs.empty()) {
            self->_isRendering = false;
            co_return;
        }
        if (self->RenderNext()) self->MarkAsChanged();
        // Dropped before the wait, since a strong pointer held across frames would keep the
        // renderer alive for as long as the routine.
        self = nullptr;
        co_await engine::NextFrame();
    }
}

bool CharacterPreviewRenderer::RenderNext() {
    // Taken off the stack before rendering, so the loop does not retry a look that fails. Being
    // neither pending nor done, that look can be requested again.
    CharacterRenderInput input = std::move(_renderInputs.back());
    _renderInputs.pop_back();
    try {
        _renderResults.push_back(Render(input));
        return true;
    } catch (const engine::Fault& fault) {
        // The scene's settings are back; the queue goes on with the next look.
        engine::Log::Error("Preview of {0} failed: {1}", input.name, fault.what());
        return false;
    }
}

CharacterPreviewRenderer::CharacterRenderResult CharacterPreviewRenderer::Render(const CharacterRenderInput& input) {
    CharacterPreviewRenderScene* scene = FindScene();
    engine::Check(scene != nullptr, "There is no preview render scene");
    // Built before the rider is placed, so that leaving by an exception also undoes the scene
    // changes. target stays null until there is a render texture to destroy.
    struct Cleanup {
        CharacterPreviewRenderScene& scene;
        engine::RenderTexture* target = nullptr;
        ~Cleanup() {
            if (target) engine::ObjectStore::Instance().DestroyImmediate(*target);
            scene.ClearRendering();
            scene.ClearCharacter();
        }
    } cleanup{*scene};
    scene->PlaceCharacter(input.characterData);
    scene->SetupCharacter();
    scene->PrepareRendering();
    engine::Camera* camera = scene->renderCamera();
    engine::Check(camera != nullptr, "The preview scene has no camera");
    auto& target = engine::ObjectStore::Instance().New<engine::RenderTexture>(input.textureSize.x, input.textureSize.y);
    cleanup.target = &target;
    camera->targetTexture = &target;
    camera->Render();
    camera->targetTexture = nullptr;
    auto& texture = engine::ObjectStore::Instance().New<engine::Texture>();
    texture.SetName(input.name);
    // The pixels move to a texture of their own, because the render target is destroyed on return.
    target.ReadPixels(texture);
    texture.Apply();
    return {input.renderId, {0, 0, 1, 1}, &texture};
}

CharacterPreviewRenderScene* CharacterPreviewRenderer::FindScene() const {
    auto* root = _renderSceneInstance.TryGet();
    return root ? root->GetComponent<CharacterPreviewRenderScene>() : nullptr;
}

void CharacterPreviewRenderer::OnConstruct() {
    if (auto loop = node()->GetComponent<app::EngineLoopManager>()) _routineContainer = loop->CreateRoutineContainer();
    if (_renderSceneTemplate.empty()) return;
    // Under the package's root, so that the scene outlives the scene that was loaded when the package was built.
    engine::Transform* root = node()->root().TryGet();
    _renderSceneInstance = engine::SceneContent::Instantiate(_renderSceneTemplate, root);
    if (auto* scene = _renderSceneInstance.TryGet(); scene && !root) scene->KeepAcrossScenes();
}

void CharacterPreviewRenderer::OnDeconstruct() {
    if (auto* scene = _renderSceneInstance.TryGet()) engine::ObjectStore::Instance().Destroy(*scene);
    _renderSceneInstance = nullptr;
    if (auto* container = _routineContainer.TryGet()) container->Destroy();
    _routineContainer = nullptr;
    // A routine that ends together with its container does not get to clear the flag itself.
    _isRendering = false;
}

void CharacterPreviewRenderScene::Describe(engine::TypeBuilder<CharacterPreviewRenderScene>& type) {
    using S = CharacterPreviewRenderScene;
    type.Base<engine::SceneBehaviour>()
        .Field("_camera", &S::_camera)
        .Field("_light", &S::_light)
        .Field("_ambientColor", &S::_ambientColor)
        .Field("_reflection", &S::_reflection)
        .Field("_characterPoint", &S::_characterPoint)
        .Field("_animatorController", &S::_animatorController)
        .Field("_clipTime", &S::_clipTime);
}

void CharacterPreviewRenderer::Describe(engine::TypeBuilder<CharacterPreviewRenderer>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
