#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Material;
}

namespace mv8k::race {

// A cross-section outline, in its own plane.
struct Contour2D {
    std::vector<glm::vec2> points;

    static void Describe(engine::TypeBuilder<Contour2D>& type);
};

// Base of the line kinds: settings of the level-editing generators that turn a curve into geometry. The game
// keeps what they made with the level and never runs them.
class Line : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<Line>& type);
};

// Chain links along the curve, with beams and pillars.
class Chain : public Line {
public:
    std::vector<engine::Handle<engine::Transform>> elements;
    float elementLength = 4;  // m
    engine::Handle<engine::Transform> beam;
    bool beamRotate = true;
    glm::vec3 beamOffset{0};
    engine::Handle<engine::Transform> pillar;
    bool pillarRotate = false;
    glm::vec3 pillarOffset{0};
    float normalOffset = -0.1f;  // m along the curve's normal
    int32_t randomSeed = 0;

    static void Describe(engine::TypeBuilder<Chain>& type);
};

// A mesh of a contour swept along the curve.
class ContourLine : public Line {
public:
    engine::Handle<engine::Material> material;
    std::shared_ptr<Contour2D> contour;
    glm::vec2 offset{0};
    float maxStep = 1;   // m between sections
    float maxAngle = 5;  // degrees of turn between sections

    static void Describe(engine::TypeBuilder<ContourLine>& type);
};

// Copies of a source object spaced along the curve.
class Pylons : public Line {
public:
    engine::Handle<engine::Transform> source;
    float step = 2;  // m
    bool rotate = true;
    glm::vec3 offset{0};

    static void Describe(engine::TypeBuilder<Pylons>& type);
};

// A tube around the curve.
class Tube : public Line {
public:
    engine::Handle<engine::Material> material;
    float radius = 1;     // m
    int32_t count = 12;   // sides
    float maxStep = 1;    // m between rings
    float maxAngle = 10;  // degrees of turn between rings

    static void Describe(engine::TypeBuilder<Tube>& type);
};

}  // namespace mv8k::race
