// Small scene builders and a contact recorder shared by the physics tests.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "physics/Physics.h"

namespace physics_test {

// Writes "<self> <event> <other>" for every contact callback it receives.
struct ContactLog : engine::Component {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what, engine::Component& other) {
        if (log) log->push_back(object().name() + " " + what + " " + other.object().name());
    }
    void OnTriggerEnter(engine::Component& o) override { Note("trigger-enter", o); }
    void OnTriggerExit(engine::Component& o) override { Note("trigger-exit", o); }
    void OnCollisionEnter(engine::Component& o) override { Note("collision-enter", o); }
    void OnCollisionExit(engine::Component& o) override { Note("collision-exit", o); }
};

// One rendered frame of exactly one physics step.
inline void Step(engine::Runtime& runtime, int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime.Frame(0.02f);
}

inline engine::SceneObject& Object(const std::string& name, engine::Vec3 at, int layer = 0) {
    auto& o = engine::CreateObject(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    return o;
}

// A standing enemy: a capsule of radius 0.5 from the ground to height 2, on a dynamic body.
inline physics::RigidBody& Enemy(const std::string& name, engine::Vec3 at, int layer = 0) {
    auto& o = Object(name, at, layer);
    auto& capsule = o.AddComponent<physics::CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    return o.AddComponent<physics::RigidBody>();
}

inline physics::SphereCollider& TriggerSphere(const std::string& name, engine::Vec3 at, float radius,
                                              int layer = 0) {
    auto& o = Object(name, at, layer);
    auto& s = o.AddComponent<physics::SphereCollider>();
    s.SetTrigger(true);
    s.SetRadius(radius);
    return s;
}

inline int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
}

}  // namespace physics_test
