// The physics world of one running engine: Bullet rigid-body dynamics in the ground plane, our
// own grid for triggers and queries, per-step contact pair sets and the callbacks they raise.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "physics/Layers.h"

namespace engine {
class Runtime;
}

namespace physics {

class Collider;
class RigidBody;
class CharacterController;

// One per runtime (an engine extension), stepping in the PhysicsSimulate phase once it is first
// used. A step: sync colliders and bodies from their transforms, move character controllers,
// apply queued velocity changes and drag, simulate, write dynamic poses back to transforms, then
// diff this step's overlapping pairs with the last step's and raise the callbacks.
//
// Contacts are exact 3D overlaps. Trigger callbacks come for every pair with at least one trigger
// (trigger against trigger too); collision callbacks for touching solid pairs with at least one
// dynamic body. Each goes to every live component of both objects, the other collider as argument.
// A collider going live (or growing, or moving) over another reports enter at the next step; one
// switched off or destroyed just leaves its pairs, reporting no exit. Colliders of one object, or
// moving with one body, never touch each other.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Of(engine::Runtime& runtime);
    static World& Current();

    const Layers& layers() const;
    void SetLayers(const Layers& layers);

    // Live colliders whose shape meets the sphere and whose object's layer is in the mask, triggers
    // included, written to `out` (up to `capacity`). Returns how many were written. Poses as of
    // the last step or since the collider went live.
    int OverlapSphere(engine::Vec3 centre, float radius, std::uint32_t layerMask, Collider** out,
                      int capacity);

    // One simulation step (the hook calls this with the fixed step).
    void Step(float dt);

    struct Stats {
        int colliders = 0;
        int bodies = 0;
        int triggerPairs = 0;
        int collisionPairs = 0;
    };
    Stats stats() const;

private:
    friend class Collider;
    friend class RigidBody;
    friend class CharacterController;
    void Add(Collider& c);
    void Remove(Collider& c);
    void Refresh(Collider& c);
    void Add(RigidBody& b);
    void Remove(RigidBody& b);
    void Refresh(RigidBody& b);
    void Add(CharacterController& c);
    void Remove(CharacterController& c);
    RigidBody* AttachedBody(const Collider& c) const;
    engine::Bounds BoundsOf(const Collider& c) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool hooked_ = false;
};

// World::Current().OverlapSphere(...).
int OverlapSphere(engine::Vec3 centre, float radius, std::uint32_t layerMask, Collider** out, int capacity);

}  // namespace physics
