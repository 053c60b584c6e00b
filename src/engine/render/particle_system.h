#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class Camera;

enum class ParticleSpace : uint8_t { Local, World };
enum class ParticleShape : uint8_t { Cone, Sphere, Box };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

// Dirt, smoke, sprays and sparks: particles born at a rate or in bursts, moving under gravity, fading and
// growing over their life. Simulated in scaled time; drawn by the ParticleSystemRenderer beside it.
class ParticleSystem : public SceneBehaviour {
public:
    // Main settings.
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;  // seconds
    float startSpeed = 2;     // metres a second, along the shape's direction
    float startSize = 0.3f;   // metres
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;  // times the world's gravity of 9.81 m/s² downward
    float drag = 0;             // per second
    ParticleSpace simulationSpace = ParticleSpace::World;
    int maxParticles = 500;
    // Emission.
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    // Shape: a cone along the object's +z, a sphere or a box.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;     // cone, degrees
    float radius = 0.1f;  // cone base and sphere, metres
    glm::vec3 boxSize{1};
    // Over the particle's life.
    Color endColor{1, 1, 1, 0};
    float endSize = 1;  // times the start size

    void Play();
    // Stops emitting; the particles alive live out their life.
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    bool isAlive() const { return _playing || !_particles.empty(); }
    std::size_t particleCount() const { return _particles.size(); }

    void OnCreated() override;
    void OnUpdate() override;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };
    const std::vector<Particle>& particles() const { return _particles; }

    // Advances the simulation by `seconds` (the update does this with the frame's scaled time).
    void Simulate(float seconds);

    static void Describe(TypeBuilder<ParticleSystem>& type);

private:
    std::vector<Particle> _particles;
    Random _random{1};
    float _time = 0;
    float _emitDebt = 0;
    bool _playing = false;
};

// Draws the particles of the ParticleSystem on the same object as quads that face the camera.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds worldBounds() const override;
    const Mesh* mesh() const override;
    void PrepareForCamera(const Camera& camera) override;

    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);

protected:
    void OnDestroyObject() override;

private:
    Handle<Mesh> _mesh;
};

}  // namespace mv8k::engine
