#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/shaders.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_box.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

namespace {

constexpr float shadowDistance = 60;  // metres in front of the camera that the sun's shadow map covers
constexpr int maxPointLights = 4;

glm::vec3 Rgb(Color color, float scale = 1) {
    return glm::vec3(color.r, color.g, color.b) * scale;
}

std::string SkinnableVertex(const char* body) {
    return std::string("#version 300 es\n") + internal::shaders::skinning + body;
}

void SetBones(GLint location, const std::vector<glm::mat4>& bones) {
    const auto count = static_cast<GLsizei>(std::min<std::size_t>(bones.size(), internal::shaders::maxBones));
    if (count > 0) glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(bones[0]));
}

}  // namespace

struct RenderPipeline::Gpu {
    // What a surface program is compiled for (see the surface shaders).
    struct SurfaceKind {
        bool skinned = false, lit = false, shadowed = false, textured = false;
        int pointLights = 0, fogMode = 0;
        auto operator<=>(const SurfaceKind&) const = default;
    };
    struct Surface {
        GLuint program = 0;
        GLint model, viewProjection, normalMatrix, shadowMatrix, shadowExtent, uvTransform, baseColor, mainTexture;
        GLint emission, sunDirection, sunColor, shadowStrength, shadowMap, ambientSky, ambientEquator, ambientGround;
        GLint pointPositions, pointColors, cameraPosition, smoothness, fogColor, fogParams, bones;
        int pass = -1;                    // the camera pass whose shared uniforms it holds
        const Renderer* drawn = nullptr;  // the renderer whose placement it holds
    };
    std::map<SurfaceKind, Surface> surfaces;
    int pass = 0;
    struct Depth {
        GLuint program = 0;
        GLint model, viewProjection, bones;
    } depth, skinnedDepth;
    struct {
        GLuint program = 0;
        GLint inverseViewProjection, topColor, horizonColor, bottomColor;
    } sky;
    GLuint emptyArray = 0;
    GLuint shadowFramebuffer = 0;
    GLuint shadowTexture = 0;

    static Surface LoadSurface(const SurfaceKind& kind) {
        std::string name =
            "surface:POINT_LIGHTS " + std::to_string(kind.pointLights) + ":FOG_MODE " + std::to_string(kind.fogMode);
        for (const auto& [on, define] : {std::pair{kind.skinned, ":SKINNED"}, std::pair{kind.lit, ":LIT"},
                                         std::pair{kind.shadowed, ":SHADOWED"}, std::pair{kind.textured, ":TEXTURED"}})
            if (on) name += define;
        Surface surface;
        surface.program = internal::CompileProgram(name.c_str(), SkinnableVertex(internal::shaders::surfaceVertex),
                                                   internal::shaders::surfaceFragment);
        auto at = [&](const char* uniform) { return glGetUniformLocation(surface.program, uniform); };
        surface.model = at("model");
        surface.viewProjection = at("viewProjection");
        surface.normalMatrix = at("normalMatrix");
        surface.shadowMatrix = at("shadowMatrix");
        surface.shadowExtent = at("shadowExtent");
        surface.uvTransform = at("uvTransform");
        surface.baseColor = at("baseColor");
        surface.mainTexture = at("mainTexture");
        surface.emission = at("emission");
        surface.sunDirection = at("sunDirection");
        surface.sunColor = at("sunColor");
        surface.shadowStrength = at("shadowStrength");
        surface.shadowMap = at("shadowMap");
        surface.ambientSky = at("ambientSky");
        surface.ambientEquator = at("ambientEquator");
        surface.ambientGround = at("ambientGround");
        surface.pointPositions = at("pointPositions");
        surface.pointColors = at("pointColors");
        surface.cameraPosition = at("cameraPosition");
        surface.smoothness = at("smoothness");
        surface.fogColor = at("fogColor");
        surface.fogParams = at("fogParams");
        surface.bones = at("bones");
        return surface;
    }

    Surface& SurfaceOf(const SurfaceKind& kind) {
        auto found = surfaces.find(kind);
        if (found == surfaces.end()) found = surfaces.emplace(kind, LoadSurface(kind)).first;
        return found->second;
    }

    static Depth LoadDepth(const char* name) {
        Depth depth;
        depth.program = internal::CompileProgram(name, SkinnableVertex(internal::shaders::depthVertex),
                                                 internal::shaders::depthFragment);
        depth.model = glGetUniformLocation(depth.program, "model");
        depth.viewProjection = glGetUniformLocation(depth.program, "viewProjection");
        depth.bones = glGetUniformLocation(depth.program, "bones");
        return depth;
    }

    Gpu() {
        using namespace internal;
        depth = LoadDepth("depth");
        skinnedDepth = LoadDepth("depth:SKINNED");

        sky.program = CompileProgram("sky", shaders::skyVertex, shaders::skyFragment);
        sky.inverseViewProjection = glGetUniformLocation(sky.program, "inverseViewProjection");
        sky.topColor = glGetUniformLocation(sky.program, "topColor");
        sky.horizonColor = glGetUniformLocation(sky.program, "horizonColor");
        sky.bottomColor = glGetUniformLocation(sky.program, "bottomColor");

        glGenVertexArrays(1, &emptyArray);

        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ~Gpu() {
        if (!internal::HasContext()) return;
        for (const auto& [kind, surface] : surfaces) glDeleteProgram(surface.program);
        glDeleteProgram(depth.program);
        glDeleteProgram(skinnedDepth.program);
        glDeleteProgram(sky.program);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteVertexArrays(1, &emptyArray);
    }

    // Interleaved position, normal, uv and colour: 12 floats a vertex; skinned meshes add bone indices and weights.
    static internal::GpuMesh& Upload(const Mesh& mesh) {
        internal::GpuMesh* gpu = mesh.gpu();
        if (gpu && gpu->version == mesh.version()) return *gpu;
        if (!gpu) {
            auto created = std::make_unique<internal::GpuMesh>();
            glGenVertexArrays(1, &created->vertexArray);
            glGenBuffers(1, &created->vertexBuffer);
            glGenBuffers(1, &created->indexBuffer);
            gpu = created.get();
            mesh.SetGpu(std::move(created));
        }
        const bool skinned = mesh.isSkinned();
        const std::size_t floats = skinned ? 20 : 12;
        std::vector<float> data;
        data.reserve(mesh.vertices.size() * floats);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const glm::vec3 p = mesh.vertices[i];
            const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
            const glm::vec2 t = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
            const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
            data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
            if (!skinned) continue;
            const glm::ivec4 b = i < mesh.boneIndices.size()
                                     ? glm::clamp(mesh.boneIndices[i], 0, internal::shaders::maxBones - 1)
                                     : glm::ivec4(0);
            const glm::vec4 w = i < mesh.boneWeights.size() ? mesh.boneWeights[i] : glm::vec4(1, 0, 0, 0);
            data.insert(data.end(), {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.z),
                                     static_cast<float>(b.w), w.x, w.y, w.z, w.w});
        }
        glBindVertexArray(gpu->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(floats * sizeof(float));
        const int sizes[6] = {3, 3, 2, 4, 4, 4};
        std::size_t offset = 0;
        for (GLuint attribute = 0; attribute < (skinned ? 6u : 4u); ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<std::size_t>(sizes[attribute]);
        }
        glBindVertexArray(0);
        gpu->version = mesh.version();
        gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());
        return *gpu;
    }
};

RenderPipeline::RenderPipeline() = default;
RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}
void RenderPipeline::Remove(Light& light) {
    std::erase(_lights, &light);
}
void RenderPipeline::Remove(Renderer& renderer) {
    std::erase(_renderers, &renderer);
}

void RenderPipeline::Render() {
    _stats = {};
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Without a camera that draws to the window, the window would keep showing its last frame.
    const bool toWindow =
        std::any_of(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture.TryGet() == nullptr; });
    if (!toWindow && internal::HasContext()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) RenderCamera(*camera);
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!internal::HasContext()) return;
    if (!_gpu) _gpu = std::make_unique<Gpu>();
    Gpu& gpu = *_gpu;
    const RenderSettings& settings = RenderSettings::current();

    // The sun: the settings' own, or the first enabled directional light.
    const Light* sun = settings.sun.TryGet();
    if (!sun || !sun->isActiveAndEnabled()) {
        sun = nullptr;
        for (const Light* light : _lights)
            if (light->type == LightType::Directional && light->isActiveAndEnabled()) {
                sun = light;
                break;
            }
    }

    const glm::mat4 viewProjection = camera.viewProjectionMatrix();
    const Frustum frustum(viewProjection);
    const glm::vec3 eye = camera.transform().position();
    struct Item {
        Renderer* renderer;
        const Mesh* mesh;
        float distance;
    };
    // The sun's shadow map reaches over a square in front of the camera; only the part the camera sees is drawn,
    // and only the casters that reach into it.
    std::optional<ShadowBox> shadowBox;
    if (sun && sun->shadows != LightShadows::None) {
        const float radius = shadowDistance * 0.5f;
        shadowBox = FitShadowBox(viewProjection, eye + camera.transform().forward() * radius, radius,
                                 sun->transform().forward(), shadowMapSize);
    }
    std::vector<Item> opaque, transparent, casters;
    for (Renderer* renderer : _renderers) {
        if (!renderer->isActiveAndEnabled()) continue;
        renderer->PrepareForCamera(camera);
        const Mesh* mesh = renderer->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        if (!(camera.cullingMask & (1u << renderer->sceneObject().layer()))) continue;
        const Bounds bounds = renderer->worldBounds();
        const float distance = glm::distance(bounds.center, eye);
        if (shadowBox && renderer->castShadows && distance < shadowDistance * 2 && shadowBox->Reaches(bounds))
            casters.push_back({renderer, mesh, distance});
        if (!frustum.Overlaps(bounds)) {
            ++_stats.culled;
            continue;
        }
        const Material* material = renderer->sharedMaterial().TryGet();
        (material && material->isTransparent() ? transparent : opaque).push_back({renderer, mesh, distance});
    }

    glm::mat4 shadowMatrix(0);
    glm::vec2 shadowExtent(0);
    const bool shadows = shadowBox && !casters.empty();
    if (shadows) {
        const glm::mat4 lightViewProjection = shadowBox->projection() * shadowBox->view;
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadowFramebuffer);
        glViewport(0, 0, shadowBox->texels.x, shadowBox->texels.y);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, 4.0f);
        glDisable(GL_CULL_FACE);
        for (const Gpu::Depth* depth : {&gpu.skinnedDepth, &gpu.depth}) {
            glUseProgram(depth->program);
            glUniformMatrix4fv(depth->viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        }
        for (const Item& item : casters) {
            auto* skinned = item.mesh->isSkinned() ? dynamic_cast<SkinnedMeshRenderer*>(item.renderer) : nullptr;
            const Gpu::Depth& depth = skinned ? gpu.skinnedDepth : gpu.depth;
            glUseProgram(depth.program);
            if (skinned) SetBones(depth.bones, skinned->BoneMatrices());
            const internal::GpuMesh& mesh = Gpu::Upload(*item.mesh);
            glUniformMatrix4fv(depth.model, 1, GL_FALSE,
                               glm::value_ptr(item.renderer->transform().localToWorldMatrix()));
            glBindVertexArray(mesh.vertexArray);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // The drawn rectangle is the map's lower left corner.
        shadowExtent = glm::vec2(shadowBox->texels) / static_cast<float>(shadowMapSize);
        const glm::mat4 bias = glm::scale(glm::mat4(1), glm::vec3(shadowExtent, 1)) *
                               glm::translate(glm::mat4(1), glm::vec3(0.5f)) *
                               glm::scale(glm::mat4(1), glm::vec3(0.5f));
        shadowMatrix = bias * lightViewProjection;
    }

    // The camera's target and view rectangle.
    if (RenderTexture* target = camera.targetTexture.TryGet())
        target->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect pixels = camera.pixelRect();
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
    glDepthMask(GL_TRUE);
    const Color background = camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    switch (camera.clearFlags) {
        case CameraClear::Sky:
        case CameraClear::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }

    // Light and fog shared by every surface of this camera.
    const Material* sky = settings.skybox.TryGet();
    glm::vec3 ambientSky, ambientEquator, ambientGround;
    switch (settings.ambientMode) {
        case AmbientMode::Flat:
        case AmbientMode::Custom:
            ambientSky = ambientEquator = ambientGround = Rgb(settings.ambientLight, settings.ambientIntensity);
            break;
        case AmbientMode::Trilight:
            ambientSky = Rgb(settings.ambientSkyColor, settings.ambientIntensity);
            ambientEquator = Rgb(settings.ambientEquatorColor, settings.ambientIntensity);
            ambientGround = Rgb(settings.ambientGroundColor, settings.ambientIntensity);
            break;
        case AmbientMode::Skybox:
            if (sky) {
                // The sky tints the ambient light; halved, since the sky is far brighter than what it lights.
                ambientSky = Rgb(sky->topColor, settings.ambientIntensity * 0.5f);
                ambientEquator = Rgb(sky->color, settings.ambientIntensity * 0.5f);
                ambientGround = Rgb(sky->bottomColor, settings.ambientIntensity * 0.35f);
            } else {
                ambientSky = Rgb(settings.ambientSkyColor, settings.ambientIntensity);
                ambientEquator = Rgb(settings.ambientEquatorColor, settings.ambientIntensity);
                ambientGround = Rgb(settings.ambientGroundColor, settings.ambientIntensity);
            }
            break;
    }
    std::array<glm::vec4, maxPointLights> pointPositions{};
    std::array<glm::vec3, maxPointLights> pointColors{};
    int pointCount = 0;
    for (const Light* light : _lights) {
        if (pointCount == maxPointLights) break;
        if (light->type != LightType::Point || !light->isActiveAndEnabled()) continue;
        pointPositions[pointCount] = glm::vec4(light->transform().position(), std::max(light->range, 0.01f));
        pointColors[pointCount++] = Rgb(light->color, light->intensity);
    }

    const int pass = ++gpu.pass;
    auto setPassUniforms = [&](Gpu::Surface& s) {
        s.pass = pass;
        s.drawn = nullptr;
        glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniformMatrix4fv(s.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        glUniform2fv(s.shadowExtent, 1, glm::value_ptr(shadowExtent));
        glUniform3fv(s.cameraPosition, 1, glm::value_ptr(eye));
        const glm::vec3 toSun = sun ? -sun->transform().forward() : glm::vec3(0, 1, 0);
        glUniform3fv(s.sunDirection, 1, glm::value_ptr(toSun));
        const glm::vec3 sunColor = sun ? Rgb(sun->color, sun->intensity) : glm::vec3(0);
        glUniform3fv(s.sunColor, 1, glm::value_ptr(sunColor));
        glUniform1f(s.shadowStrength, sun ? sun->shadowStrength : 0.0f);
        glUniform3fv(s.ambientSky, 1, glm::value_ptr(ambientSky));
        glUniform3fv(s.ambientEquator, 1, glm::value_ptr(ambientEquator));
        glUniform3fv(s.ambientGround, 1, glm::value_ptr(ambientGround));
        if (pointCount > 0) {
            glUniform4fv(s.pointPositions, pointCount, glm::value_ptr(pointPositions[0]));
            glUniform3fv(s.pointColors, pointCount, glm::value_ptr(pointColors[0]));
        }
        glUniform3fv(s.fogColor, 1, glm::value_ptr(Rgb(settings.fogColor)));
        glUniform3f(s.fogParams, settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity);
        glUniform1i(s.mainTexture, 0);
        glUniform1i(s.shadowMap, 1);
    };
    GLuint current = 0;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, gpu.shadowTexture);
    glActiveTexture(GL_TEXTURE0);

    auto draw = [&](const Item& item) {
        auto* skinned = item.mesh->isSkinned() ? dynamic_cast<SkinnedMeshRenderer*>(item.renderer) : nullptr;
        const internal::GpuMesh& mesh = Gpu::Upload(*item.mesh);
        glBindVertexArray(mesh.vertexArray);
        for (std::size_t sub = 0; sub < item.mesh->subMeshCount(); ++sub) {
            const auto& materials = item.renderer->sharedMaterials;
            const Material* material =
                materials.empty() ? nullptr : materials[std::min(sub, materials.size() - 1)].TryGet();
            static const Material fallback;
            const Material& m = material ? *material : fallback;
            const Texture* texture = m.mainTexture.TryGet();
            Gpu::SurfaceKind kind;
            kind.skinned = skinned != nullptr;
            kind.lit = m.shader == ShaderKind::Lit;
            kind.shadowed = kind.lit && shadows && item.renderer->receiveShadows;
            kind.textured = texture && texture->width() > 0;
            kind.pointLights = kind.lit ? pointCount : 0;
            kind.fogMode = settings.fog && m.fog ? static_cast<int>(settings.fogMode) : 0;
            Gpu::Surface& s = gpu.SurfaceOf(kind);
            if (current != s.program) glUseProgram(current = s.program);
            if (s.pass != pass) setPassUniforms(s);
            if (s.drawn != item.renderer) {
                s.drawn = item.renderer;
                if (skinned) SetBones(s.bones, skinned->BoneMatrices());
                const glm::mat4& model = item.renderer->transform().localToWorldMatrix();
                glUniformMatrix4fv(s.model, 1, GL_FALSE, glm::value_ptr(model));
                const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
                glUniformMatrix3fv(s.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            }
            glUniform4f(s.baseColor, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3fv(s.emission, 1, glm::value_ptr(Rgb(m.emission)));
            glUniform1f(s.smoothness, m.smoothness);
            glUniform4f(s.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
            if (kind.textured) glBindTexture(GL_TEXTURE_2D, internal::UploadTexture(*texture));
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            switch (m.blend) {
                case BlendMode::Opaque: glDisable(GL_BLEND); break;
                case BlendMode::Transparent:
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Additive:
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    break;
            }
            const Mesh::SubMesh range = item.mesh->GetSubMesh(sub);
            if (range.indexCount == 0) continue;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(range.indexStart) * 4));
            ++_stats.drawCalls;
            _stats.triangles += static_cast<int>(range.indexCount / 3);
        }
    };

    // Our transforms are left-handed and the view mirrors z, so front faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    auto queue = [](const Item& item) {
        const Material* material = item.renderer->sharedMaterial().TryGet();
        return material ? material->renderQueue : 0;
    };
    std::stable_sort(opaque.begin(), opaque.end(), [&](const Item& a, const Item& b) {
        if (queue(a) != queue(b)) return queue(a) < queue(b);
        return a.distance < b.distance;
    });
    for (const Item& item : opaque) draw(item);

    if (camera.clearFlags == CameraClear::Sky && sky) {
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glUseProgram(gpu.sky.program);
        const glm::mat4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(gpu.sky.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(gpu.sky.topColor, 1, glm::value_ptr(Rgb(sky->topColor)));
        glUniform3fv(gpu.sky.horizonColor, 1, glm::value_ptr(Rgb(sky->color)));
        glUniform3fv(gpu.sky.bottomColor, 1, glm::value_ptr(Rgb(sky->bottomColor)));
        glBindVertexArray(gpu.emptyArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        current = 0;
    }

    glDepthMask(GL_FALSE);
    std::stable_sort(transparent.begin(), transparent.end(), [&](const Item& a, const Item& b) {
        if (queue(a) != queue(b)) return queue(a) < queue(b);
        return a.distance > b.distance;
    });
    for (const Item& item : transparent) draw(item);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace mv8k::engine
