#pragma once

#include "engine/physics/internal/native.h"

namespace mv8k::engine::internal {

// The work behind PhysicsWorld that reaches into the components: keeping the simulation in line with the
// scene, running the parts of a step, and handing out contacts.
class Builder {
public:
    static void SyncColliders(WorldNative& world);
    static void SyncBodies(WorldNative& world);
    static void SyncJoints(WorldNative& world);

    static void RemoveBody(WorldNative& world, BodyNative& body);
    static void RemoveStatic(WorldNative& world, ColliderNative& collider);
    static void RebuildShape(WorldNative& world, BodyNative& body);
    // Takes the collider's object out of the world and back in, so that its pairs are filtered anew.
    static void Readd(WorldNative& world, Collider& collider);
    static void ReaddAll(WorldNative& world);

    static void BeginStep(WorldNative& world);
    // Forces of the step, and kinematic bodies at `fraction` of their way.
    static void PrepareSubStep(WorldNative& world, float fraction);
    static void ClampSpins(WorldNative& world);
    // Continuous bodies: where each began, and after the sub-step, back to the first thing in their way.
    static void BeginSweeps(WorldNative& world);
    static void EndSweeps(WorldNative& world);
    static void EndStep(WorldNative& world);
    static void InterpolatePoses(WorldNative& world, float alpha);

    static void DeliverContacts(WorldNative& world);

    static void DestroyJoint(WorldNative& world, JointNative& joint);
    // Writes the joint's settings into its constraint; h is the sub-step length (s).
    static void TuneJoint(WorldNative& world, JointNative& joint, float h, float erp);
    static void DriveJoint(JointNative& joint);

private:
    static void ReaddBody(WorldNative& world, BodyNative& body);
    static void AddBody(WorldNative& world, BodyNative& body);
    static void ApplySettings(WorldNative& world, BodyNative& body);
    static void Teleport(BodyNative& body);
    static void WritePose(BodyNative& body, glm::vec3 position, glm::quat rotation);
    static void RecordVersions(BodyNative& body);
    static bool BuildShape(WorldNative& world, ColliderNative& native, bool onBody);
    static BodyNative* OwnerOf(Collider& collider, bool& take);
    static bool Reshape(WorldNative& world, Collider& collider, BodyNative* body, bool take);
    static void Place(WorldNative& world, Collider& collider);
    static void CreateJoint(WorldNative& world, JointNative& joint);
};

}  // namespace mv8k::engine::internal
