/*
 * Drives the visual extras of a scene: a fade plane, a sky held at the camera, scrolling textures
 * and a pulsing glow. Each behaviour looks up its material or camera once, when created or
 * started, and does nothing while that handle is empty. Scrolling and glow are computed afresh
 * from the engine time, so they add up no state from frame to frame. Fades run on request as
 * coroutines.
 */
#include "race/objects/scene_dressing.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::race {

namespace {

// A value that runs from 0 up to length and back, one unit a second.
float PingPong(float t, float length) {
    // Avoids fmod by zero; it also means a glow whose `to` is not above `from` stays steady at
    // `from`.
    if (length <= 0) return 0;
    const float cycle = std::fmod(std::abs(t), 2 * length);
    // With length 1, t = 1.3 is on the way back and gives 0.7, while t = 2.3 has wrapped round to
    // 0.3.
    return cycle <= length ? cycle : 2 * length - cycle;
}

// The sRGB transfer curve: linear near black, a power curve above, so 0.5 becomes about 0.735.
// There is no upper clamp, so strengths above 1 stay above 1.
float LinearToGamma(float value) {
    if (value <= 0) return 0;
    if (value <= 0.0031308f) return 12.92f * value;
    return 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

}  // namespace

// Fader

void Fader::OnCreated() {
    if (engine::MeshRenderer* renderer = plane.TryGet()) {
        _mat = &renderer->material();
        // Starts fully transparent, so the plane hides nothing before the first fade.
        _mat->color = {0, 0, 0, 0};
    }
}

void Fader::OnStart() {
    if (engine::Camera* camera = engine::Camera::main()) {
        transform().SetParent(&camera->transform(), false);
        transform().SetLocalPosition({0, 0, 0});
        // The quaternion is w first, so this is the identity: the fader takes the camera's exact
        // pose and moves with it.
        transform().SetLocalRotation({1, 0, 0, 0});
    }
}

engine::RoutineHandle Fader::FadeIn(float duration) {
    return StartRoutine(C_Fade(this, {0, 0, 0, 1}, duration));
}

engine::RoutineHandle Fader::FadeOut(float duration) {
    return StartRoutine(C_Fade(this, {0, 0, 0, 0}, duration));
}

engine::Routine Fader::C_Fade(engine::Handle<Fader> self, engine::Color color, float duration) {
    engine::Material* material = self->material();
    if (!material) co_return;
    // Fading starts from the present colour, so a fade requested at half alpha goes on from there
    // without a jump.
    const engine::Color from = material->color;
    const double start = engine::Time::realtimeSinceStartup();
    for (;;) {
        // Fetched again after each suspension, because the material may have gone in the meantime.
        material = self->material();
        if (!material) co_return;
        const auto elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
        // Leaving before the division covers a duration of zero. With duration 2 and 0.5 s
        // elapsed, t is 0.25.
        if (elapsed >= duration) break;
        const float t = elapsed / duration;
        material->color = {from.r + (color.r - from.r) * t, from.g + (color.g - from.g) * t,
                           from.b + (color.b - from.b) * t, from.a + (color.a - from.a) * t};
        co_await engine::NextFrame();
    }
    // The loop ends before t reaches 1, so the exact final colour is set here.
    material->color = color;
}

void Fader::Describe(engine::TypeBuilder<Fader>& type) {
    type.Base<engine::SceneBehaviour>().Field("plane", &Fader::plane);
}

// Sky

void Sky::OnStart() {
    // Looked up once: if another camera becomes the main one later, the sky stays with this one.
    if (engine::Camera* camera = engine::Camera::main()) _camera = &camera->transform();
}

void Sky::OnLateUpdate() {
    if (engine::Transform* camera = _camera.TryGet()) transform().SetPosition(camera->position());
}

void Sky::Describe(engine::TypeBuilder<Sky>& type) {
    type.Base<engine::SceneBehaviour>();
}

// ScrollUV

void ScrollUV::OnCreated() {
    if (auto* renderer = GetComponent<engine::Renderer>()) _material = &renderer->material();
}

void ScrollUV::OnUpdate() {
    if (engine::Material* material = _material.TryGet()) {
        const float t = engine::Time::time();
        // Taken from total time, not added per frame, so frame rate does not matter: speed 0.5 at
        // 3 s gives an offset of 1.5.
        material->textureOffset = {t * scrollSpeed_X, t * scrollSpeed_Y};
    }
}

void ScrollUV::Describe(engine::TypeBuilder<ScrollUV>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("scrollSpeed_X", &ScrollUV::scrollSpeed_X)
        .Field("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y);
}

// EmissionColorAnimation

void EmissionColorAnimation::OnCreated() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) _mat = &renderer->material();
}

void EmissionColorAnimation::OnUpdate() {
    engine::Material* material = _mat.TryGet();
    if (!material) return;
    // For from 0.2, to 1 and timeScale 1, at 1 s PingPong gives 0.6 and the strength before
    // conversion is 0.8.
    const float v = LinearToGamma(from + PingPong(engine::Time::time() * timeScale, to - from));
    material->emission = {baseColor.r * v, baseColor.g * v, baseColor.b * v, baseColor.a * v};
}

void EmissionColorAnimation::Describe(engine::TypeBuilder<EmissionColorAnimation>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("baseColor", &EmissionColorAnimation::baseColor)
        .Field("from", &EmissionColorAnimation::from)
        .Field("to", &EmissionColorAnimation::to)
        .Field("timeScale", &EmissionColorAnimation::timeScale);
}

}  // namespace mv8k::race
