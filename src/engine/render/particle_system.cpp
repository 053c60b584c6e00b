/*
 * Simulates particles on the CPU and turns them into one mesh of quads that face the camera. Each
 * update passes the frame time to Simulate, which ages and moves the living, removes the dead,
 * then lets bursts and the rate call Emit. Positions are kept in world or object space as
 * simulationSpace says, and Emit, worldBounds and PrepareForCamera must agree on it. The renderer
 * reads the system's list and rebuilds its mesh for each camera.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::engine {

namespace {
constexpr float gravity = 9.81f;

glm::vec4 Mix(Color a, Color b, float t) {
    return glm::mix(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a), t);
}
}  // namespace

void ParticleSystem::OnCreated() {
    if (!GetComponent<ParticleSystemRenderer>()) sceneObject().AddComponent<ParticleSystemRenderer>();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // While playing this changes nothing; after a stop the cycle restarts at 0 and living
    // particles stay.
    if (_playing) return;
    _playing = true;
    _time = 0;
    _emitDebt = 0;
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

// Works whether or not the system is playing. Once maxParticles are alive, the rest of the count
// is dropped.
void ParticleSystem::Emit(int count) {
    const glm::mat4& world = transform().localToWorldMatrix();
    const bool inWorld = simulationSpace == ParticleSpace::World;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        glm::vec3 position(0), direction(0, 0, 1);
        switch (shape) {
            case ParticleShape::Cone: {
                // The square root evens out the density across the cone: a drawn 0.25 gives half
                // the angle, so a quarter of the particles fly within the inner half instead of
                // crowding the axis.
                const float spread = glm::radians(angle) * std::sqrt(_random.value());
                const float around = _random.Range(0.0f, 6.2831853f);
                direction = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around),
                             std::cos(spread)};
                position = glm::vec3(direction.x, direction.y, 0) * radius;
                break;
            }
            case ParticleShape::Sphere:
                direction = _random.OnUnitSphere();
                position = direction * radius * _random.value();
                break;
            case ParticleShape::Box:
                position = (glm::vec3(_random.value(), _random.value(), _random.value()) - 0.5f) * boxSize;
                break;
        }
        Particle particle;
        // World particles are placed once at birth, so they stay behind when the object moves. The
        // w of 1 applies the object's position; the 0 for the direction leaves rotation and scale,
        // so a scaled object also scales the speed.
        particle.position = inWorld ? glm::vec3(world * glm::vec4(position, 1)) : position;
        particle.velocity = (inWorld ? glm::vec3(world * glm::vec4(direction, 0)) : direction) * startSpeed;
        particle.age = 0;
        // The floor keeps age / lifetime in PrepareForCamera defined when startLifetime is 0.
        particle.lifetime = std::max(startLifetime, 0.001f);
        particle.size = startSize;
        _particles.push_back(particle);
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * gravityModifier * seconds;
        // With drag 2 and a step of 0.1 s, 0.8 of the velocity is left. The floor of 0 keeps a
        // long step from reversing it.
        particle.velocity *= std::max(0.0f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // A stopped system still gets this far, so its remaining particles move and die.
    if (!_playing) return;
    // Bursts whose time falls within this step, also across the end of a looping cycle.
    const float cycle = std::max(duration, 0.001f);
    // The start is included and the end is not, so a burst on the border of two steps fires once.
    auto burstsIn = [&](float from, float to) {
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= from && burst.time < to) Emit(burst.count);
    };
    float end = _time + seconds;
    burstsIn(_time, std::min(end, cycle));
    if (end >= cycle) {
        if (looping) {
            // With a cycle of 5, a time of 4.9 and a step of 0.2, the first call covers 4.9 to 5,
            // then end wraps to 0.1 and the second covers 0 to 0.1.
            end = std::fmod(end, cycle);
            burstsIn(0, end);
        } else {
            _playing = false;
        }
    }
    _time = end;
    // Fractions carry over: at 10 a second and steps of 0.016 s the debt grows by 0.16, so the
    // seventh step emits one and keeps 0.12.
    _emitDebt += rateOverTime * seconds;
    const int due = static_cast<int>(std::min(_emitDebt, static_cast<float>(maxParticles)));
    _emitDebt -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<SceneBehaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("drag", &ParticleSystem::drag)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shape", &ParticleSystem::shape)
        .Field("angle", &ParticleSystem::angle)
        .Field("radius", &ParticleSystem::radius)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit)
        .Property("isPlaying", &ParticleSystem::isPlaying);
}

// Null until PrepareForCamera has run for the first time.
const Mesh* ParticleSystemRenderer::mesh() const {
    return _mesh.TryGet();
}

Bounds ParticleSystemRenderer::worldBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    Bounds bounds{transform().position(), glm::vec3(0)};
    if (!system) return bounds;
    const bool inWorld = system->simulationSpace == ParticleSpace::World;
    const glm::mat4& world = transform().localToWorldMatrix();
    float largest = 0;
    for (const auto& particle : system->particles()) {
        bounds.Encapsulate(inWorld ? particle.position : glm::vec3(world * glm::vec4(particle.position, 1)));
        // Takes the larger of the start and end size, whatever the age. A quad's corner lies about
        // 0.71 of its size from the centre, so widening by the full size covers it at any angle.
        largest = std::max(largest, particle.size * std::max(1.0f, system->endSize));
    }
    bounds.extents += glm::vec3(largest);
    return bounds;
}

void ParticleSystemRenderer::PrepareForCamera(const Camera& camera) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!_mesh) _mesh = &ObjectStore::Instance().New<Mesh>();
    Mesh& mesh = *_mesh;
    mesh.Clear();
    if (!system) return;
    // Quads in world space facing the camera; the renderer's transform is undone by drawing in its frame.
    const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    const glm::mat4& fromLocal = transform().localToWorldMatrix();
    const bool inWorld = system->simulationSpace == ParticleSpace::World;
    const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
    const glm::vec3 toCamera = -camera.transform().forward();
    for (const auto& particle : system->particles()) {
        const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // Size 0.3 with endSize 2 at half the life gives 0.3 * 1.5 * 0.5 = 0.225 to each side.
        const float half = particle.size * glm::mix(1.0f, system->endSize, t) * 0.5f;
        const glm::vec4 color = Mix(system->startColor, system->endColor, t);
        const glm::vec3 center = inWorld ? particle.position : glm::vec3(fromLocal * glm::vec4(particle.position, 1));
        // Taken before the corners are added: the third particle has base 8 and the triangles 8,
        // 9, 10 and 8, 10, 11.
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const glm::vec3 corners[4] = {center - right * half - up * half, center - right * half + up * half,
                                      center + right * half + up * half, center + right * half - up * half};
        const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            mesh.vertices.push_back(glm::vec3(toLocal * glm::vec4(corners[i], 1)));
            mesh.normals.push_back(glm::vec3(toLocal * glm::vec4(toCamera, 0)));
            mesh.uv.push_back(uvs[i]);
            mesh.colors.push_back(color);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.MarkChanged();
}

void ParticleSystemRenderer::OnDestroyObject() {
    // The mesh belongs to this renderer and goes with it; there is none if no camera ever prepared
    // it.
    if (Mesh* mesh = _mesh.TryGet()) ObjectStore::Instance().Destroy(*mesh);
    Renderer::OnDestroyObject();
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Base<Renderer>();
}

}  // namespace mv8k::engine
