#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class Material;
class Renderer;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

// Where a piece of a part ends up: both bikes, the visual one, as a named anchor, or the physics one.
enum class VehicleItemModelType : int32_t { None = 0, Visual = 1, Point = 2, Physics = 3 };

// A piece of a part template: its kind, the point it hangs on and its placement there.
class VehicleItemModel : public engine::SceneBehaviour {
public:
    VehicleItemModelType modelType = VehicleItemModelType::None;
    std::string path;  // name of a point; none attaches to the root
    glm::vec3 position{0};
    glm::vec3 angles{0};  // degrees
    glm::vec3 scale{1};
    bool useStyle = false;
    bool useColorStyle = false;
    std::vector<std::string> materials;  // material paths by level of detail

    engine::Transform& modelTransform() const { return transform(); }
    engine::Renderer* modelRenderer() const;
    bool hasRenderer() const { return modelRenderer() != nullptr; }
    void InitLocalTransform() { SetTransform(transform(), *this); }
    static void SetTransform(engine::Transform& transform, const VehicleItemModel& model);
    // The entry at `level`, else the last one; empty for none.
    std::string GetMaterialPath(int level) const;
    engine::Handle<engine::Material> LoadMaterial(int level) const;

    static void Describe(engine::TypeBuilder<VehicleItemModel>& type);
};

// Added by the constructor to every piece: the part it came from.
class VehiclePartReference : public engine::SceneBehaviour {
public:
    int32_t partId = 0;
    std::string templatePath;

    static void Describe(engine::TypeBuilder<VehiclePartReference>& type);
};

// Which wheel a wheel piece is.
enum class VehicleWheelAxis : int32_t { None = 0, Front = 1, Rear = 2 };

// Designer data on wheel pieces; no effect on the game.
class VehicleWheelModel : public engine::SceneBehaviour {
public:
    VehicleWheelAxis wheelAxis = VehicleWheelAxis::None;
    float radius = 0;

    static void Describe(engine::TypeBuilder<VehicleWheelModel>& type);
};

// Marker on the root of a visual bike.
class VehicleVisualRoot : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<VehicleVisualRoot>& type);
};

// Data for preparing bike templates; nothing reads it.
class VehicleImportSource : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> pointSource, modelSource, physicsSource;
    static void Describe(engine::TypeBuilder<VehicleImportSource>& type);
};

// The part templates that a test bench offers.
struct VehiclePartTemplatesContainer {
    std::vector<std::string> templates;
    static void Describe(engine::TypeBuilder<VehiclePartTemplatesContainer>& type);
};

inline constexpr const char* VISUAL_ROOT_MODEL_NAME = "@VisualRoot";
inline constexpr const char* PHYSICS_ROOT_MODEL_NAME = "#PhysicsRoot";
inline constexpr const char* ROOT_POINT_NAME = "Root";

}  // namespace mv8k::vehicles
