/*
 * Draws the scene for one camera with OpenGL. Building a `CameraPass` collects the lights, fits
 * the shadow box and sorts the renderers into opaque, transparent and caster lists; `Draw` then
 * fills the shadow map, clears the target and draws opaque surfaces, sky and transparent ones in
 * that order. Programs outlive a pass and remember the pass and renderer they were last set up
 * for, so shared and per-object uniforms are sent only when those change. `PipelineGpu` owns the
 * shadow map and the empty vertex array that the passes share.
 */
#include "engine/render/internal/camera_pass.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/culling/frustum.h"
#include "engine/render/culling/shadow_box.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/programs.h"
#include "engine/render/light.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

namespace {

constexpr float shadowDistance = 60;  // metres in front of the camera that the sun's shadow map covers
constexpr int maxPointLights = 4;     // the first enabled ones in the order they were added; more light nothing

glm::vec3 Rgb(Color color, float scale = 1) {
    return glm::vec3(color.r, color.g, color.b) * scale;
}

// The pointers are borrowed and serve for one pass only.
struct Item {
    Renderer* renderer;
    const Mesh* mesh;
    float distance;  // metres from the camera to the centre of its bounds
};

// An item without a material counts as queue 0.
int QueueOf(const Item& item) {
    const Material* material = item.renderer->sharedMaterial().TryGet();
    return material ? material->renderQueue : 0;
}

// Null for a plain mesh, and also for a skinned mesh held by another kind of renderer, which is
// then drawn without bones. The cheap test on the mesh spares most items the cast.
SkinnedMeshRenderer* SkinnedOf(const Item& item) {
    return item.mesh->isSkinned() ? dynamic_cast<SkinnedMeshRenderer*>(item.renderer) : nullptr;
}

// The settings' own sun, or the first enabled directional light.
const Light* FindSun(const RenderSettings& settings, std::span<Light* const> lights) {
    // A sun that is named but disabled does not end the search: the list is tried next.
    if (const Light* sun = settings.sun.TryGet(); sun && sun->isActiveAndEnabled()) return sun;
    for (const Light* light : lights)
        if (light->type == LightType::Directional && light->isActiveAndEnabled()) return light;
    return nullptr;
}

// The light that every lit surface of one camera shares.
struct SceneLight {
    const Light* sun = nullptr;
    glm::vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
    std::array<glm::vec4, maxPointLights> pointPositions{};  // xyz the place, w the range in metres
    std::array<glm::vec3, maxPointLights> pointColors{};
    int pointCount = 0;

    // Lights are taken in list order until the arrays are full. Both arrays share the index
    // `pointCount`, which therefore moves on only after the second one is written.
    SceneLight(const RenderSettings& settings, std::span<Light* const> lights) : sun(FindSun(settings, lights)) {
        SetAmbient(settings);
        for (const Light* light : lights) {
            if (pointCount == maxPointLights) break;
            if (light->type != LightType::Point || !light->isActiveAndEnabled()) continue;
            // The floor keeps w above zero even for a light whose range is 0.
            pointPositions[pointCount] = glm::vec4(light->transform().position(), std::max(light->range, 0.01f));
            pointColors[pointCount++] = Rgb(light->color, light->intensity);
        }
    }

    void SetAmbient(const RenderSettings& settings) {
        const float intensity = settings.ambientIntensity;
        const Material* sky = settings.skybox.TryGet();
        switch (settings.ambientMode) {
            case AmbientMode::Flat:
            case AmbientMode::Custom:
                ambientSky = ambientEquator = ambientGround = Rgb(settings.ambientLight, intensity);
                return;
            // Without a sky material this mode has no colours to take, so it falls through to the
            // three ambient colours of the settings.
            case AmbientMode::Skybox:
                if (sky) {
                    // The sky tints the ambient light; halved, since the sky is far brighter than what it lights.
                    ambientSky = Rgb(sky->topColor, intensity * 0.5f);
                    ambientEquator = Rgb(sky->color, intensity * 0.5f);
                    // The ground gets less than the rest: at intensity 1 the sky and equator are
                    // scaled by 0.5, the ground by 0.35.
                    ambientGround = Rgb(sky->bottomColor, intensity * 0.35f);
                    return;
                }
                [[fallthrough]];
            case AmbientMode::Trilight:
                ambientSky = Rgb(settings.ambientSkyColor, intensity);
                ambientEquator = Rgb(settings.ambientEquatorColor, intensity);
                ambientGround = Rgb(settings.ambientGroundColor, intensity);
                return;
        }
    }
};

// The camera's target, view rectangle and clearing.
void BindTarget(const Camera& camera) {
    if (RenderTexture* target = camera.targetTexture.TryGet())
        target->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect pixels = camera.pixelRect();
    const auto x = static_cast<GLint>(pixels.x), y = static_cast<GLint>(pixels.y);
    const auto width = static_cast<GLsizei>(pixels.width), height = static_cast<GLsizei>(pixels.height);
    glViewport(x, y, width, height);
    // `glClear` ignores the viewport but obeys the scissor, so this keeps the clearing inside the
    // camera's own rectangle when several share a target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    // `glClear` leaves depth as it was while depth writes are off, so they must be on before the
    // clearing below.
    glDepthMask(GL_TRUE);
    const Color background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    switch (camera.clearFlags) {
        case CameraClear::Sky:
        case CameraClear::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        // Keeps the colours already in the target, so this camera draws on top of them.
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }
}

void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target's coverage adds up: 0.5 over 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
}

// One camera drawn: its shadow map, then its surfaces and sky, with the uniforms that they share.
class CameraPass {
public:
    CameraPass(PipelineGpu& gpu, RenderStats& stats, Camera& camera, std::span<Light* const> lights,
               std::span<Renderer* const> renderers)
        : _gpu(gpu),
          _stats(stats),
          _camera(camera),
          _settings(RenderSettings::current()),
          _light(_settings, lights),
          _viewProjection(camera.viewProjectionMatrix()),
          _eye(camera.transform().position()) {
        // The sun's shadow map reaches over a square in front of the camera; only the part the camera sees is
        // drawn, and only the casters that reach into it.
        if (_light.sun && _light.sun->shadows != LightShadows::None) {
            // 60 * 0.5 = 30: the map's square is 60 metres across, with its centre 30 metres ahead
            // of the camera.
            const float radius = shadowDistance * 0.5f;
            _shadowBox = FitShadowBox(_viewProjection, _eye + camera.transform().forward() * radius, radius,
                                      _light.sun->transform().forward(), RenderPipeline::shadowMapSize);
        }
        // Comes after the box is fitted, because the casters are chosen by testing against it.
        Gather(renderers);
    }

    void Draw() {
        // With no casters the map is not drawn and still holds whatever an earlier pass left;
        // `DrawItem` then asks for programs without shadows, so that it is not used.
        _shadows = _shadowBox && !_casters.empty();
        // Must come before `BindTarget`: it binds its own framebuffer, sets its own viewport and
        // turns the scissor off, all of which `BindTarget` sets again.
        if (_shadows) DrawShadowMap();
        BindTarget(_camera);
        // A new number makes the shared uniforms of each program stale, so `DrawItem` sends them
        // again the first time this pass uses one.
        _pass = ++_gpu.pass;
        // The shadow map stays on unit 1 for the whole pass. Unit 0 is left active because
        // `DrawItem` binds its textures without choosing a unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _gpu.shadowTexture);
        glActiveTexture(GL_TEXTURE0);

        // Our transforms are left-handed and the view mirrors z, so front faces wind clockwise on screen.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        // Within a queue the nearest come first, so that the depth test can reject what they hide
        // before it is shaded. The stable sort keeps the gathered order between equals.
        std::stable_sort(_opaque.begin(), _opaque.end(), [](const Item& a, const Item& b) {
            if (QueueOf(a) != QueueOf(b)) return QueueOf(a) < QueueOf(b);
            return a.distance < b.distance;
        });
        for (const Item& item : _opaque) DrawItem(item);

        // After the opaque surfaces and before the transparent ones, which need the sky's colour
        // beneath them to blend with.
        if (const Material* sky = _settings.skybox.TryGet(); sky && _camera.clearFlags == CameraClear::Sky)
            DrawSky(*sky);

        // Transparent surfaces are still tested against the opaque depth but write none, so one
        // does not cut away another behind it.
        glDepthMask(GL_FALSE);
        // Farthest first within a queue, since blending depends on what already lies beneath.
        std::stable_sort(_transparent.begin(), _transparent.end(), [](const Item& a, const Item& b) {
            if (QueueOf(a) != QueueOf(b)) return QueueOf(a) < QueueOf(b);
            return a.distance > b.distance;
        });
        for (const Item& item : _transparent) DrawItem(item);

        // Undoes the state that would reach into later drawing: with depth writes off or the
        // scissor on, a later clear would skip depth or stay inside this camera's rectangle.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    // Each renderer the camera sees into its queue, and each that may throw a shadow into the map among the
    // casters.
    void Gather(std::span<Renderer* const> renderers) {
        const Frustum frustum(_viewProjection);
        for (Renderer* renderer : renderers) {
            if (!renderer->isActiveAndEnabled()) continue;
            // Runs before the mesh and the bounds are read, so that what it changes in them counts
            // for this camera. It is called ahead of the layer test too, hence also for renderers
            // this camera does not draw.
            renderer->PrepareForCamera(_camera);
            const Mesh* mesh = renderer->mesh();
            if (!mesh || mesh->indices.empty()) continue;
            // One bit per layer: layer 3 needs bit 1 << 3 = 8 in the camera's mask.
            if (!(_camera.cullingMask & (1u << renderer->sceneObject().layer()))) continue;
            const Bounds bounds = renderer->worldBounds();
            const float distance = glm::distance(bounds.center, _eye);
            // Tested before the view cull, since something outside the view can still throw its
            // shadow into it. The distance limit is 60 * 2 = 120 metres from the camera.
            if (_shadowBox && renderer->castShadows && distance < shadowDistance * 2 && _shadowBox->Reaches(bounds))
                _casters.push_back({renderer, mesh, distance});
            if (!frustum.Overlaps(bounds)) {
                // Counts renderers outside the view, including those just kept as casters.
                ++_stats.culled;
                continue;
            }
            const Material* material = renderer->sharedMaterial().TryGet();
            (material && material->isTransparent() ? _transparent : _opaque).push_back({renderer, mesh, distance});
        }
    }

    // The casters' depth into the drawn rectangle, the map's lower left corner.
    void DrawShadowMap() {
        const glm::mat4 lightViewProjection = _shadowBox->projection() * _shadowBox->view;
        glBindFramebuffer(GL_FRAMEBUFFER, _gpu.shadowFramebuffer);
        glViewport(0, 0, _shadowBox->texels.x, _shadowBox->texels.y);
        // A scissor still on would confine both the clearing and the casters to some other
        // rectangle.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // The surfaces' test: left to the context's default, the first map of a process was drawn with another, a
        // state that the driver compiled and kept for that one frame.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the sun, more on steep slopes, so that a lit surface
        // does not shadow itself through the map's limited precision.
        glPolygonOffset(2.0f, 4.0f);
        // Both sides of a triangle write depth, so a thin or open mesh casts a shadow whichever
        // side faces the sun.
        glDisable(GL_CULL_FACE);
        DepthProgram& depth = _gpu.programs.depth;
        // Bound without touching `_program`, which is still 0 here, so the first surface
        // afterwards binds its own program.
        glUseProgram(depth.program);
        glUniformMatrix4fv(depth.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        for (const Item& item : _casters) {
            SkinnedMeshRenderer* skinned = SkinnedOf(item);
            SetSkinned(depth.skinned, depth.skinning, skinned != nullptr);
            if (skinned) SetBones(depth.bones, skinned->BoneMatrices());
            const GpuMesh& mesh = UploadMesh(*item.mesh);
            glUniformMatrix4fv(depth.model, 1, GL_FALSE,
                               glm::value_ptr(item.renderer->transform().localToWorldMatrix()));
            glBindVertexArray(mesh.vertexArray);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // For a map of 2048 texels, a drawn rectangle of 1024 by 512 gives 0.5 by 0.25.
        _shadowExtent = glm::vec2(_shadowBox->texels) / static_cast<float>(RenderPipeline::shadowMapSize);
        // Read from right to left: clip space -1 to 1 is halved, moved to 0 to 1, then shrunk to
        // the drawn corner. With an extent of 0.5, a clip x of 1 becomes 0.5, then 1, then 0.5.
        // Depth keeps the full 0 to 1.
        const glm::mat4 bias = glm::scale(glm::mat4(1), glm::vec3(_shadowExtent, 1)) *
                               glm::translate(glm::mat4(1), glm::vec3(0.5f)) *
                               glm::scale(glm::mat4(1), glm::vec3(0.5f));
        _shadowMatrix = bias * lightViewProjection;
    }

    // What every surface of this camera shares, set once a pass in each program.
    void SetPassUniforms(SurfaceProgram& s) const {
        // The program must already be in use, as `glUniform` calls write to the current one.
        // Forgetting the last renderer makes `DrawItem` send its matrices and bones again, which
        // may have changed since the earlier pass.
        s.pass = _pass;
        s.drawn = nullptr;
        const Light* sun = _light.sun;
        glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
        glUniformMatrix4fv(s.shadowMatrix, 1, GL_FALSE, glm::value_ptr(_shadowMatrix));
        glUniform2fv(s.shadowExtent, 1, glm::value_ptr(_shadowExtent));
        glUniform3fv(s.cameraPosition, 1, glm::value_ptr(_eye));
        // Without a sun the direction is still a unit vector, and the black colour below makes it
        // add no light.
        const glm::vec3 toSun = sun ? -sun->transform().forward() : glm::vec3(0, 1, 0);
        glUniform3fv(s.sunDirection, 1, glm::value_ptr(toSun));
        const glm::vec3 sunColor = sun ? Rgb(sun->color, sun->intensity) : glm::vec3(0);
        glUniform3fv(s.sunColor, 1, glm::value_ptr(sunColor));
        glUniform1f(s.shadowStrength, sun ? sun->shadowStrength : 0.0f);
        glUniform3fv(s.ambientSky, 1, glm::value_ptr(_light.ambientSky));
        glUniform3fv(s.ambientEquator, 1, glm::value_ptr(_light.ambientEquator));
        glUniform3fv(s.ambientGround, 1, glm::value_ptr(_light.ambientGround));
        // Nothing is sent for no lights; the count is part of the program's kind, chosen in
        // `DrawItem`.
        if (_light.pointCount > 0) {
            glUniform4fv(s.pointPositions, _light.pointCount, glm::value_ptr(_light.pointPositions[0]));
            glUniform3fv(s.pointColors, _light.pointCount, glm::value_ptr(_light.pointColors[0]));
        }
        glUniform3fv(s.fogColor, 1, glm::value_ptr(Rgb(_settings.fogColor)));
        glUniform3f(s.fogParams, _settings.fogStartDistance, _settings.fogEndDistance, _settings.fogDensity);
        // The texture units that `Draw` and `DrawItem` bind to: 0 for the surface's texture, 1 for
        // the shadow map.
        glUniform1i(s.mainTexture, 0);
        glUniform1i(s.shadowMap, 1);
    }

    // Each sub-mesh with its material: the last material serves the sub-meshes beyond the list.
    void DrawItem(const Item& item) {
        SkinnedMeshRenderer* skinned = SkinnedOf(item);
        const GpuMesh& mesh = UploadMesh(*item.mesh);
        glBindVertexArray(mesh.vertexArray);
        const auto& materials = item.renderer->sharedMaterials;
        for (std::size_t sub = 0; sub < item.mesh->subMeshCount(); ++sub) {
            // With two materials and four sub-meshes, the materials used are 0, 1, 1, 1.
            const Material* material =
                materials.empty() ? nullptr : materials[std::min(sub, materials.size() - 1)].TryGet();
            static const Material fallback;
            const Material& m = material ? *material : fallback;
            const Texture* texture = m.mainTexture.TryGet();
            // The features this surface needs choose the program. Unlit surfaces ask for no
            // shadows and no point lights, so they share programs whatever the lights are; a
            // texture of zero width counts as none.
            SurfaceKind kind;
            kind.lit = m.shader == ShaderKind::Lit;
            kind.shadowed = kind.lit && _shadows && item.renderer->receiveShadows;
            kind.textured = texture && texture->width() > 0;
            kind.pointLights = kind.lit ? _light.pointCount : 0;
            kind.fogMode = _settings.fog && m.fog ? static_cast<int>(_settings.fogMode) : 0;
            SurfaceProgram& s = _gpu.programs.Surface(kind);
            // The order matters from here on: the program is bound first, then its pass uniforms,
            // which clear `drawn`, then the object's, then the material's.
            if (_program != s.program) glUseProgram(_program = s.program);
            if (s.pass != _pass) SetPassUniforms(s);
            // Further sub-meshes of the same renderer in the same program skip the matrices and
            // bones.
            if (s.drawn != item.renderer) {
                s.drawn = item.renderer;
                SetSkinned(s.skinned, s.skinning, skinned != nullptr);
                if (skinned) SetBones(s.bones, skinned->BoneMatrices());
                const glm::mat4& model = item.renderer->transform().localToWorldMatrix();
                glUniformMatrix4fv(s.model, 1, GL_FALSE, glm::value_ptr(model));
                // The inverse transpose keeps normals at right angles to surfaces under uneven
                // scale: a scale of (2, 1, 1) multiplies normals by (0.5, 1, 1). The shear or
                // stretch of the model matrix itself would tilt them.
                const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
                glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            }
            // The material's values are the vertex shader's, so that surfaces of one program and texture that
            // differ only in them leave the fragment state as it was.
            glUniform4f(s.baseColor, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3fv(s.emission, 1, glm::value_ptr(Rgb(m.emission)));
            glUniform1f(s.smoothness, m.smoothness);
            glUniform4f(s.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
            if (kind.textured) glBindTexture(GL_TEXTURE_2D, UploadTexture(*texture));
            // Culling and blending are set for each sub-mesh, so nothing depends on what the
            // previous one or the sky left behind.
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            SetBlend(m.blend);
            const Mesh::SubMesh range = item.mesh->GetSubMesh(sub);
            if (range.indexCount == 0) continue;
            // The offset into the index buffer is in bytes, at 4 bytes an index: a start of 30
            // gives 120.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(range.indexStart) * 4));
            ++_stats.drawCalls;
            _stats.triangles += static_cast<int>(range.indexCount / 3);
        }
    }

    // Where nothing opaque stands.
    void DrawSky(const Material& sky) {
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        const SkyProgram& program = _gpu.programs.sky;
        glUseProgram(program.program);
        const glm::mat4 inverse = glm::inverse(_viewProjection);
        glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(program.topColor, 1, glm::value_ptr(Rgb(sky.topColor)));
        glUniform3fv(program.horizonColor, 1, glm::value_ptr(Rgb(sky.color)));
        glUniform3fv(program.bottomColor, 1, glm::value_ptr(Rgb(sky.bottomColor)));
        // Core OpenGL needs a vertex array bound for any draw, even one without vertex data. The
        // three vertices carry no attributes, so the shader has to place them by their index.
        glBindVertexArray(_gpu.emptyArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        // The sky's program was bound behind the cache. Without this reset, a transparent surface
        // using the same program as the last opaque one would skip the binding and write its
        // uniforms to the sky's program.
        _program = 0;
    }

    // Members are initialised in this order, and `_light` reads `_settings`, so that one must stay
    // ahead of it.
    PipelineGpu& _gpu;
    RenderStats& _stats;
    Camera& _camera;
    const RenderSettings& _settings;
    const SceneLight _light;
    const glm::mat4 _viewProjection;
    const glm::vec3 _eye;
    std::optional<ShadowBox> _shadowBox;
    // A renderer can be in `_casters` and in one of the other two lists at once.
    std::vector<Item> _opaque, _transparent, _casters;
    bool _shadows = false;  // the map was drawn for this camera
    glm::mat4 _shadowMatrix{0};
    glm::vec2 _shadowExtent{0};  // the drawn part of the map, as a fraction of its size
    int _pass = 0;
    GLuint _program = 0;  // the program in use
};

}  // namespace

// Needs a current OpenGL context, as the objects are made right here.
PipelineGpu::PipelineGpu() {
    glGenVertexArrays(1, &emptyArray);
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // 16-bit depth: half the memory of 24 bits (kept in 32) for the same shadows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, RenderPipeline::shadowMapSize, RenderPipeline::shadowMapSize,
                 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // With the comparison mode below, linear filtering blends the results of depth comparisons
    // rather than the depths, which softens the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth only, so drawing and reading colour are turned off; some OpenGL
    // versions call it incomplete otherwise.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PipelineGpu::~PipelineGpu() {
    // Once the context is gone its objects went with it, and OpenGL must not be called.
    if (!HasContext()) return;
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteVertexArrays(1, &emptyArray);
}

// The pass lives for this one call, so the pointers and spans it borrows need to hold no longer
// than that.
void DrawCamera(PipelineGpu& gpu, RenderStats& stats, Camera& camera, std::span<Light* const> lights,
                std::span<Renderer* const> renderers) {
    CameraPass(gpu, stats, camera, lights, renderers).Draw();
}

}  // namespace mv8k::engine::internal
