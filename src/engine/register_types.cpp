/*
 * Fills the type registry with the engine's types and enums under names that start with "Engine.".
 * RegisterTypes is the entry point: it runs the scene and render groups defined here, then calls
 * the registrars of the animation, audio, physics, interface and text modules. All of the groups
 * here add to the same registry, reached through Types().
 */
#include "engine/register_types.h"

#include "engine/anim/register_animation_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/type_builder.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/shape_mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/transform.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text/text_layout_types.h"

namespace mv8k::engine {

namespace {
// Passed with each registration below. The "Engine." prefix in the names is written out
// separately, so changing this string does not rename any type.
constexpr const char* module = "Engine";

void RegisterScene() {
    Types().Add<EngineObject>("Engine.EngineObject", module);
    // The base is named on the spot here. Other types state theirs in their own Describe, as
    // Camera does with SceneBehaviour.
    Types().Add<Component>("Engine.Component", module).Base<EngineObject>();
    Types().Add<SceneBehaviour>("Engine.SceneBehaviour", module);
    Types().Add<Transform>("Engine.Transform", module);
}

void RegisterRender() {
    // Each pair ties a text name to an enumerator. The text is typed by hand, so renaming an
    // enumerator in C++ leaves the registered name as it was, and a new enumerator needs its own
    // pair here to get a name.
    Types().AddEnum<ShaderKind>("Engine.ShaderKind", module)("Lit", ShaderKind::Lit)("Unlit", ShaderKind::Unlit)(
        "Sky", ShaderKind::Sky);
    Types().AddEnum<BlendMode>("Engine.BlendMode", module)("Opaque", BlendMode::Opaque)(
        "Transparent", BlendMode::Transparent)("Additive", BlendMode::Additive);
    // These four pairs match the enumerators of CameraClear one for one; keep the two lists in
    // step.
    Types().AddEnum<CameraClear>("Engine.CameraClear", module)("Sky", CameraClear::Sky)(
        "SolidColor", CameraClear::SolidColor)("DepthOnly", CameraClear::DepthOnly)("Nothing", CameraClear::Nothing);
    Types().AddEnum<LightType>("Engine.LightType", module)("Directional", LightType::Directional)("Point",
                                                                                                  LightType::Point);
    Types().AddEnum<LightShadows>("Engine.LightShadows", module)("None", LightShadows::None)(
        "Hard", LightShadows::Hard)("Soft", LightShadows::Soft);
    Types().AddEnum<FogMode>("Engine.FogMode", module)("Linear", FogMode::Linear)("Exponential", FogMode::Exponential)(
        "ExponentialSquared", FogMode::ExponentialSquared);
    Types().AddEnum<AmbientMode>("Engine.AmbientMode", module)("Skybox", AmbientMode::Skybox)(
        "Trilight", AmbientMode::Trilight)("Flat", AmbientMode::Flat)("Custom", AmbientMode::Custom);
    Types().AddEnum<DefaultReflectionMode>("Engine.DefaultReflectionMode", module)(
        "Skybox", DefaultReflectionMode::Skybox)("Custom", DefaultReflectionMode::Custom);
    Types().AddEnum<ParticleSpace>("Engine.ParticleSpace", module)("Local", ParticleSpace::Local)("World",
                                                                                                  ParticleSpace::World);
    Types().AddEnum<ParticleShape>("Engine.ParticleShape", module)("Cone", ParticleShape::Cone)(
        "Sphere", ParticleShape::Sphere)("Box", ParticleShape::Box);

    // The kinds used to describe shapes are added just ahead of ShapePart and ShapeMesh.
    Types().AddEnum<ShapeKind>("Engine.ShapeKind", module)("Box", ShapeKind::Box)("Sphere", ShapeKind::Sphere)(
        "Cylinder", ShapeKind::Cylinder)("Plane", ShapeKind::Plane)("Lathe", ShapeKind::Lathe)("Tube", ShapeKind::Tube)(
        "Extrude", ShapeKind::Extrude);
    Types().Add<ShapePart>("Engine.ShapePart", module);
    Types().Add<ShapeMesh>("Engine.ShapeMesh", module);
    // Mesh, Texture and Material are registered with EngineObject as their base, which
    // RegisterScene has already added by this point.
    Types().Add<Mesh>("Engine.Mesh", module).Base<EngineObject>();
    Types().Add<Texture>("Engine.Texture", module).Base<EngineObject>();
    Types().Add<Material>("Engine.Material", module).Base<EngineObject>();
    Types().Add<RenderSettings>("Engine.RenderSettings", module);
    Types().Add<Camera>("Engine.Camera", module);
    Types().Add<Light>("Engine.Light", module);
    Types().Add<Renderer>("Engine.Renderer", module);
    Types().Add<MeshFilter>("Engine.MeshFilter", module);
    Types().Add<MeshRenderer>("Engine.MeshRenderer", module);
    Types().Add<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer", module);
    Types().Add<ParticleSystem>("Engine.ParticleSystem", module);
    Types().Add<ParticleSystemRenderer>("Engine.ParticleSystemRenderer", module);
}
}  // namespace

void RegisterTypes() {
    // Scene types go first because later groups build on them: the render group names EngineObject
    // as a base, and Rigidbody names Component. A new group that uses scene types as bases belongs
    // after this call.
    RegisterScene();
    RegisterRender();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterTextAndLayoutTypes();
}

}  // namespace mv8k::engine
