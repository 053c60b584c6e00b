#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene_behaviour.h"

namespace mv8k::vehicles {

class BoneCollection;

// A step of a bike's construction that a template piece carries, run once the pieces are placed: for the
// physics bike (`physics`) or the visual one, lowest `priority` first.
class VehicleConstructorComponent : public engine::SceneBehaviour {
public:
    int priority = 0;
    bool physics = false;

    virtual void Init(engine::Transform& root, const BoneCollection& collection) = 0;
    static void Describe(engine::TypeBuilder<VehicleConstructorComponent>& type);
};

// Ties the joint on a named point to a named body of another part.
class VehicleConstructorComponentJoint : public VehicleConstructorComponent {
public:
    std::string jointPointName;
    std::string connectedBodyName;

    void Init(engine::Transform& root, const BoneCollection& collection) override;
    static void Describe(engine::TypeBuilder<VehicleConstructorComponentJoint>& type);
};

// A step that needs one named target.
class VehicleConstructorComponentSimple : public VehicleConstructorComponent {
public:
    std::string targetName;
    bool ignoreError = false;

    void Init(engine::Transform& root, const BoneCollection& collection) override;
    virtual void Init(engine::Transform& root, engine::Transform& target) = 0;
    static void Describe(engine::TypeBuilder<VehicleConstructorComponentSimple>& type);
};

class VehicleConstructorComponentLookAt : public VehicleConstructorComponentSimple {
public:
    using VehicleConstructorComponentSimple::Init;
    void Init(engine::Transform& root, engine::Transform& target) override;
    static void Describe(engine::TypeBuilder<VehicleConstructorComponentLookAt>& type);
};

class VehicleConstructorComponentScaleTo : public VehicleConstructorComponentSimple {
public:
    glm::vec3 direction{0, 0, 1};

    using VehicleConstructorComponentSimple::Init;
    void Init(engine::Transform& root, engine::Transform& target) override;
    static void Describe(engine::TypeBuilder<VehicleConstructorComponentScaleTo>& type);
};

}  // namespace mv8k::vehicles
