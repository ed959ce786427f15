/*
 * Gives physics tests short helpers for building bodies and colliders, plus a component that
 * records the callbacks sent to its object. Tests derive from the fixture, build a scene, step the
 * runtime and then read the recorded events.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Physics/Physics.h"
#include "Engine/TestSupport.h"

namespace PhysicsTests {

using namespace Engine;

// Writes every physics callback it gets into a shared journal as "<object>:<event>:<other>".
class Listener : public Component, public PhysicsCallbacks {
public:
    // Not owned, and may be null, in which case only the vectors are filled. Listeners that share
    // one journal record the order of events across objects.
    std::vector<std::string>* journal = nullptr;
    std::vector<Collision> enters;
    std::vector<Collision> stays;
    std::vector<float> breaks;

    // For example, object A touching B writes "A:enter:B".
    void Log(const std::string& what, const Object& other) {
        if (journal) {
            journal->push_back(Owner().Name() + ":" + what + ":" + other.Name());
        }
    }
    void OnCollisionEnter(const Collision& c) override {
        enters.push_back(c);
        Log("enter", *c.gameObject);
    }
    // Stays go to their vector and not to the journal, so a resting contact does not fill it.
    void OnCollisionStay(const Collision& c) override { stays.push_back(c); }
    void OnCollisionExit(const Collision& c) override { Log("exit", *c.gameObject); }
    void OnTriggerEnter(Collider& other) override { Log("trigger-enter", other.Owner()); }
    void OnTriggerExit(Collider& other) override { Log("trigger-exit", other.Owner()); }
    void OnJointBreak(Joint&, float force) override { breaks.push_back(force); }
};

class PhysicsTest : public EngineTests::RuntimeTest {
protected:
    // Looked up on every call, so it follows whichever world is current.
    PhysicsWorld& World() { return PhysicsWorld::Current(); }

    SceneObject* Make(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        // The position is in world space even under a parent: a child made at y 1.1 below a parent
        // at y 1 ends up at 1.1, not 2.1.
        o->GetTransform().SetPosition(position);
        return o;
    }
    BoxCollider* Box(SceneObject* o, Vector3 size = Vector3(1)) {
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }
    SphereCollider* Sphere(SceneObject* o, float radius) {
        auto* c = o->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        return c;
    }
    Rigidbody* Body(SceneObject* o, float mass = 1, bool gravity = true) {
        auto* b = o->AddComponent<Rigidbody>();
        b->SetMass(mass);
        b->SetUseGravity(gravity);
        return b;
    }
    static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

} // namespace PhysicsTests
