/*
 * Gives the physics tests a shared base that builds simple bodies, steps the world by hand and
 * clears the engine's singletons after each test. A test creates objects with Box or Ball, may add
 * a ContactLog to one, advances time with Run or a direct Step, and then reads poses, velocities
 * or the log. Objects and world live in global instances, so nothing may be kept by reference
 * beyond TearDown.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

// Writes down what its colliders report.
struct ContactLog : SceneBehaviour, IContactReceiver {
    std::vector<std::string> events;
    // Whole Collision values are copied, so a test can inspect them after the run has moved on.
    std::vector<Collision> enters;
    std::vector<Collision> stays;

    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter " + c.collider->sceneObject().name());
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { stays.push_back(c); }
    void OnCollisionExit(const Collision& c) override {
        // The collider is checked before use because an exit may name none; such an exit is logged
        // as "exit ?".
        events.push_back("exit " + (c.collider ? c.collider->sceneObject().name() : std::string("?")));
    }
    void OnTriggerEnter(Collider& other) override { events.push_back("trigger enter " + other.sceneObject().name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("trigger exit " + other.sceneObject().name()); }
};

class PhysicsTest : public testing::Test {
protected:
    // Clears the objects first and the physics world last. A test may also call this midway to
    // start again from an empty world.
    void TearDown() override {
        ObjectStore::Reset();
        SceneManager::Reset();
        SceneGraph::Reset();
        PhysicsWorld::Reset();
    }

    static PhysicsWorld& world() { return PhysicsWorld::Instance(); }

    static void Run(float seconds, float dt = 0.02f) {
        // Adding a half rounds to the nearest whole step, so 0.5 / 0.02 gives 25 even if the
        // division lands just under it.
        const int steps = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) world().Step(dt);
    }

    static SceneObject& Box(std::string name, glm::vec3 position, glm::vec3 size, float mass = 0,
                            Transform* parent = nullptr) {
        auto& object = SceneObject::Create(std::move(name), parent);
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        // With no mass the object gets a collider but no Rigidbody, which makes it fixed scenery
        // such as a floor or wall.
        if (mass > 0) object.AddComponent<Rigidbody>().SetMass(mass);
        return object;
    }

    static SceneObject& Ball(std::string name, glm::vec3 position, float radius, float mass = 0,
                             Transform* parent = nullptr) {
        auto& object = SceneObject::Create(std::move(name), parent);
        object.transform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        if (mass > 0) object.AddComponent<Rigidbody>().SetMass(mass);
        return object;
    }

    // The object must have a Rigidbody, as the result is dereferenced unchecked; one built with
    // mass 0 has none.
    static Rigidbody& BodyOf(SceneObject& object) { return *object.GetComponent<Rigidbody>(); }
};

}  // namespace mv8k::engine
