/*
 * Builds the GL programs that the pipeline draws with and looks up their uniform locations once,
 * so that drawing code can set uniforms without asking by name. The depth and sky programs are
 * compiled on construction, a surface program when its kind is first asked for; all are kept until
 * destruction. SetBones and SetSkinned write to the program in use, so glUseProgram must come
 * before them.
 */
#include "engine/render/internal/programs.h"

#include <algorithm>
#include <string>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/shaders.h"

namespace mv8k::engine::internal {

namespace {

// The version line has to come first, and its newline is where CompileProgram puts the defines,
// ahead of the skinning code and the body.
std::string SkinnableVertex(const char* body) {
    return std::string("#version 300 es\n") + shaders::skinning + body;
}

SurfaceProgram LoadSurface(const SurfaceKind& kind) {
    // Both numbers are defined even at 0, since the fragment shader tests them with #if. A lit,
    // textured kind with 2 point lights and fog mode 1 gives "surface:POINT_LIGHTS 2:FOG_MODE
    // 1:LIT:TEXTURED".
    std::string name =
        "surface:POINT_LIGHTS " + std::to_string(kind.pointLights) + ":FOG_MODE " + std::to_string(kind.fogMode);
    for (const auto& [on, define] :
         {std::pair{kind.lit, ":LIT"}, std::pair{kind.shadowed, ":SHADOWED"}, std::pair{kind.textured, ":TEXTURED"}})
        if (on) name += define;
    SurfaceProgram surface;
    surface.program = CompileProgram(name.c_str(), SkinnableVertex(shaders::surfaceVertex), shaders::surfaceFragment);
    // A uniform that this variant lacks gets location -1, which the glUniform calls ignore.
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
    surface.skinned = at("skinned");
    surface.bones = at("bones");
    return surface;
}

DepthProgram LoadDepth(const char* name) {
    DepthProgram depth;
    depth.program = CompileProgram(name, SkinnableVertex(shaders::depthVertex), shaders::depthFragment);
    depth.model = glGetUniformLocation(depth.program, "model");
    depth.viewProjection = glGetUniformLocation(depth.program, "viewProjection");
    depth.skinned = glGetUniformLocation(depth.program, "skinned");
    depth.bones = glGetUniformLocation(depth.program, "bones");
    return depth;
}

SkyProgram LoadSky() {
    SkyProgram sky;
    sky.program = CompileProgram("sky", shaders::skyVertex, shaders::skyFragment);
    sky.inverseViewProjection = glGetUniformLocation(sky.program, "inverseViewProjection");
    sky.topColor = glGetUniformLocation(sky.program, "topColor");
    sky.horizonColor = glGetUniformLocation(sky.program, "horizonColor");
    sky.bottomColor = glGetUniformLocation(sky.program, "bottomColor");
    return sky;
}

}  // namespace

Programs::Programs() : depth(LoadDepth("depth")), sky(LoadSky()) {}

Programs::~Programs() {
    if (!HasContext()) return;
    for (const auto& [kind, surface] : _surfaces) glDeleteProgram(surface.program);
    glDeleteProgram(depth.program);
    glDeleteProgram(sky.program);
}

// Equal kinds share one entry, and with it the record of uniforms last set. Map entries do not
// move, so the reference stays good when other kinds are added.
SurfaceProgram& Programs::Surface(const SurfaceKind& kind) {
    auto found = _surfaces.find(kind);
    if (found == _surfaces.end()) found = _surfaces.emplace(kind, LoadSurface(kind)).first;
    return found->second;
}

void SetBones(GLint location, const std::vector<glm::mat4>& bones) {
    // Of 40 bones the first 32 are sent; for an empty list nothing is, and bones[0] is not
    // touched.
    const auto count = static_cast<GLsizei>(std::min<std::size_t>(bones.size(), shaders::maxBones));
    if (count > 0) glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(bones[0]));
}

void SetSkinned(GLint location, int& last, bool skinned) {
    // `last` starts at -1, equal to neither 0 nor 1, so the first call sets the uniform. Uniform
    // values belong to a program, so `last` must too.
    if (last == static_cast<int>(skinned)) return;
    last = skinned;
    glUniform1i(location, last);
}

}  // namespace mv8k::engine::internal
