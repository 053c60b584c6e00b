#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Material;
class MeshRenderer;
}  // namespace mv8k::engine

namespace mv8k::race {

// A full-screen plane before the camera that fades to black and back, on real time.
class Fader : public engine::SceneBehaviour {
public:
    engine::Handle<engine::MeshRenderer> plane;

    engine::Material* material() const { return _mat.TryGet(); }
    engine::RoutineHandle FadeIn(float duration);
    engine::RoutineHandle FadeOut(float duration);

    void OnCreated() override;
    void OnStart() override;

    static void Describe(engine::TypeBuilder<Fader>& type);

private:
    static engine::Routine C_Fade(engine::Handle<Fader> self, engine::Color color, float duration);

    engine::Handle<engine::Material> _mat;
};

// A sky that travels with the main camera, keeping its own rotation.
class Sky : public engine::SceneBehaviour {
public:
    void OnStart() override;
    void OnLateUpdate() override;

    static void Describe(engine::TypeBuilder<Sky>& type);

private:
    engine::Handle<engine::Transform> _camera;
};

// Scrolls its renderer's texture with game time.
class ScrollUV : public engine::SceneBehaviour {
public:
    float scrollSpeed_X = 0.5f;  // texture widths a second
    float scrollSpeed_Y = 0.5f;

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<ScrollUV>& type);

private:
    engine::Handle<engine::Material> _material;
};

// A glow that pulses between two strengths, one unit a second times timeScale.
class EmissionColorAnimation : public engine::SceneBehaviour {
public:
    engine::Color baseColor{1, 0, 0, 1};
    float from = 0;  // emission strength, before the conversion to gamma
    float to = 1;
    float timeScale = 1;  // strength units a second

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<EmissionColorAnimation>& type);

private:
    engine::Handle<engine::Material> _mat;
};

}  // namespace mv8k::race
