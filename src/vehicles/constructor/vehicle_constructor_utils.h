#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "vehicles/bones/bone_collection.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

class VehicleConstructorComponent;
class VehicleItemModel;
class VehiclePhysicsRoot;
class VehicleVisualRoot;

// One part of a bike to build: its identity, which its pieces carry, and its template's path.
struct VehicleConstructorPartParams {
    int32_t partId = 0;
    std::string templatePath;
};

// The working state of one construction: the clones under an inactive temporary root, their pieces, and the
// points and bodies by name (names without case).
class VehicleConstructorWork {
public:
    engine::SceneObject* tempRoot() const { return _tempRoot.TryGet(); }
    const BoneCollection& pointsCollection() const { return _pointsCollection; }
    const BoneCollection& physicsCollection() const { return _physicsCollection; }
    const std::vector<engine::Handle<VehicleItemModel>>& models() const { return _models; }

    void Begin();
    void InstantiatePart(const VehicleConstructorPartParams& part);
    // The pieces of the part's direct children that are active; no part reference. No build uses it.
    void CollectPartComponentsFromChildren(engine::Transform& part);
    void Complete();

private:
    void CollectPartComponentsDeep(engine::SceneObject& clone, const VehicleConstructorPartParams& part);
    void Register(VehicleItemModel& model);

    engine::Handle<engine::SceneObject> _tempRoot;
    BoneCollection _pointsCollection{true};
    BoneCollection _physicsCollection{true};
    std::vector<engine::Handle<VehicleItemModel>> _models;
};

// Builds the two halves of a bike from its parts' templates.
namespace VehicleConstructorUtils {

void InitializePartParams(const std::vector<std::string>& templates, std::vector<VehicleConstructorPartParams>& result);
VehicleVisualRoot& CreateVisualVehicle(const std::vector<VehicleConstructorPartParams>& parts);
VehiclePhysicsRoot& CreatePhysicsVehicle(const std::vector<VehicleConstructorPartParams>& parts);

std::unique_ptr<VehicleConstructorWork> CreateWork();
void RecycleWork(std::unique_ptr<VehicleConstructorWork> work);
void InitModelTransform(VehicleItemModel& model, engine::Transform& root, const BoneCollection& points);
void InitVehicleConstructorComponents(engine::Transform& root, const BoneCollection& collection,
                                      const std::function<bool(const VehicleConstructorComponent&)>& filter);
// Clones one template under the root and keeps the accepted pieces there. No build uses it.
void CreatePart(const VehicleConstructorPartParams& part, engine::Transform& root,
                std::vector<engine::Handle<VehicleItemModel>>& result,
                const std::function<bool(const VehicleItemModel&)>& filter);

}  // namespace VehicleConstructorUtils

}  // namespace mv8k::vehicles
