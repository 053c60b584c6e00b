#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/internal/builder.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

namespace {

enum class Phase { Enter, Stay, Exit };

// One call to make: a side of a pair in a phase.
struct Delivery {
    Phase phase;
    bool trigger;
    Handle<Collider> self;
    Handle<Collider> other;
    Collision collision;
};

// The contact points of the last sub-step, as the first collider of each pair sees them.
void GatherPoints(WorldNative& world) {
    const int manifolds = world.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0->isTrigger() || c1->isTrigger()) continue;
            if (point.getDistance() >= std::max(c0->contactOffset(), c1->contactOffset())) continue;
            const bool swapped = c1->instanceId() < c0->instanceId();
            auto found = world.stepPairs.find(swapped ? PairKey{c1->instanceId(), c0->instanceId()}
                                                      : PairKey{c0->instanceId(), c1->instanceId()});
            if (found == world.stepPairs.end()) continue;
            // As the first collider sees it: the point on the second and its normal toward the first.
            ContactPoint contact;
            contact.point = ToGlm(swapped ? point.m_positionWorldOnA : point.m_positionWorldOnB);
            contact.normal = ToGlm(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
            contact.separation = point.getDistance();
            contact.thisCollider = found->second.a;
            contact.otherCollider = found->second.b;
            found->second.points.push_back(contact);
        }
    }
}

Collision SideOf(const PairState& pair, bool first) {
    Collision collision;
    collision.thisCollider = first ? pair.a : pair.b;
    collision.collider = first ? pair.b : pair.a;
    if (Collider* other = collision.collider.TryGet()) collision.rigidbody = other->attachedRigidbody();
    collision.relativeVelocity = first ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.impulse = first ? pair.impulseOnA : -pair.impulseOnA;
    collision.contacts.reserve(pair.points.size());
    for (const ContactPoint& point : pair.points) {
        if (first) {
            collision.contacts.push_back(point);
            continue;
        }
        // The second collider's view: the point on the first, the normal toward the second.
        ContactPoint mirrored = point;
        mirrored.point = point.point + point.normal * point.separation;
        mirrored.normal = -point.normal;
        mirrored.thisCollider = point.otherCollider;
        mirrored.otherCollider = point.thisCollider;
        collision.contacts.push_back(mirrored);
    }
    return collision;
}

void Queue(std::vector<Delivery>& out, Phase phase, const PairState& pair) {
    for (bool first : {true, false}) {
        Collider* self = (first ? pair.a : pair.b).TryGet();
        if (!self) continue;
        Delivery delivery{phase, pair.trigger, self, first ? pair.b : pair.a, {}};
        if (!pair.trigger) delivery.collision = SideOf(pair, first);
        out.push_back(std::move(delivery));
    }
}

// The receivers of a collider: behaviours on its object, and on its body's object when that is another.
void ReceiversOf(Collider& collider, std::vector<Handle<SceneBehaviour>>& out) {
    out.clear();
    const auto add = [&](const SceneObject& object) {
        for (Component* component : object.components()) {
            auto* behaviour = dynamic_cast<SceneBehaviour*>(component);
            if (behaviour && dynamic_cast<IContactReceiver*>(component) && !component->isDestroying())
                out.push_back(behaviour);
        }
    };
    add(collider.sceneObject());
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->sceneObject() != &collider.sceneObject())
        add(body->sceneObject());
}

void Call(IContactReceiver& receiver, const Delivery& delivery, Collider& other) {
    if (delivery.trigger) {
        switch (delivery.phase) {
            case Phase::Enter: receiver.OnTriggerEnter(other); break;
            case Phase::Stay: receiver.OnTriggerStay(other); break;
            case Phase::Exit: receiver.OnTriggerExit(other); break;
        }
        return;
    }
    switch (delivery.phase) {
        case Phase::Enter: receiver.OnCollisionEnter(delivery.collision); break;
        case Phase::Stay: receiver.OnCollisionStay(delivery.collision); break;
        case Phase::Exit: receiver.OnCollisionExit(delivery.collision); break;
    }
}

const char* HookName(const Delivery& delivery) {
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[delivery.trigger ? 1 : 0][static_cast<int>(delivery.phase)];
}

}  // namespace

void Builder::DeliverContacts(WorldNative& world) {
    GatherPoints(world);
    std::vector<Delivery> deliveries;
    // Beginning and lasting contacts first, then those that ended, each in the order of the pairs.
    for (const auto& [key, pair] : world.stepPairs) {
        auto before = world.previousPairs.find(key);
        const bool lasting = before != world.previousPairs.end() && before->second.trigger == pair.trigger;
        Queue(deliveries, lasting ? Phase::Stay : Phase::Enter, pair);
    }
    for (const auto& [key, pair] : world.previousPairs) {
        auto now = world.stepPairs.find(key);
        if (now == world.stepPairs.end() || now->second.trigger != pair.trigger) {
            PairState ended = pair;
            ended.points.clear();
            ended.impulseOnA = glm::vec3(0);
            Queue(deliveries, Phase::Exit, ended);
        }
    }
    world.previousPairs = std::move(world.stepPairs);
    world.stepPairs.clear();

    std::vector<Handle<SceneBehaviour>> receivers;
    for (const Delivery& delivery : deliveries) {
        Collider* self = delivery.self.TryGet();
        Collider* other = delivery.other.TryGet();
        // A trigger names the other collider; one that is gone ends its overlap unreported.
        if (!self || (delivery.trigger && !other)) continue;
        ReceiversOf(*self, receivers);
        for (const Handle<SceneBehaviour>& handle : receivers) {
            SceneBehaviour* behaviour = handle.TryGet();
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            try {
                Call(*dynamic_cast<IContactReceiver*>(behaviour), delivery, other ? *other : *self);
            } catch (const std::exception& fault) {
                Log::Fault(HookName(delivery), fault, behaviour);
            }
        }
    }
}

}  // namespace mv8k::engine::internal
