// The inside of the physics world, shared by its three parts: the records and Bullet objects and
// their sync (World.cpp), the character controllers' motion (CharacterController.cpp) and the
// contact pairs and their callbacks (Contacts.cpp). Only these files include it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "physics/Grid.h"
#include "physics/Layers.h"
#include "physics/Pose.h"
#include "physics/Shapes.h"
#include "physics/World.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace physics {

class Collider;

namespace detail {

using engine::Quat;
using engine::Vec3;

inline btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Where a shape sits: its centre and turn.
struct Frame {
    Vec3 p{0};
    Quat q{1, 0, 0, 0};
    bool operator==(const Frame&) const = default;
    btTransform ToBt() const { return btTransform(Bt(q), Bt(p)); }
};

// Shape sizes in world units.
struct Sizes {
    float radius = 0;
    float halfCore = 0;
    Vec3 half{0};
};

// Everything a collider's world shape is made of, compared bytewise to tell that nothing moved.
struct Inputs {
    const engine::Transform* parent = nullptr;
    Pose local;
    Pose parentPose;
    Vec3 centre{0};
    Vec3 dims{-1};
};
static_assert(sizeof(Inputs) == sizeof(void*) + 2 * sizeof(Pose) + 2 * sizeof(Vec3), "no padding");

struct ColliderRec {
    Collider* collider = nullptr;  // null: a free slot
    std::uint32_t gen = 0;
    Inputs inputs;  // as last read
    Pose pose;
    int layer = 0;
    bool trigger = false;
    Sizes sizes;
    WorldShape shape;
    int body = -1;          // the body it moves with
    Frame bodyFrame;        // its shape's frame in that body's frame
    bool dirty = false;     // to be tested for pairs this step
    bool inDirtyList = false;
    bool inBuildList = false;
    bool controllerMove = false;
    std::unique_ptr<btConvexInternalShape> btShape;  // solids only
    ShapeKind btShapeKind = ShapeKind::Sphere;
    std::unique_ptr<btRigidBody> standalone;         // solids without a body
    bool standaloneKinematic = false;
    int builtLayer = -1;
};

struct BodyRec {
    RigidBody* rb = nullptr;
    std::uint32_t gen = 0;
    std::unique_ptr<btRigidBody> bt;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::vector<int> members;  // every attached collider
    std::vector<int> solids;   // the solid ones, in the order of the built shape
    btTransform offset = btTransform::getIdentity();
    Pose pivot;
    bool kinematic = false;
    float mass = 1;
    int builtLayer = -1;
    bool shapeChanged = false;
    bool inBuildList = false;
};

struct Pair {
    int a, b;  // collider slots, a < b
    std::uint32_t ga, gb;
    std::uint64_t key() const { return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b); }
};

enum class EventKind : std::uint8_t { TriggerExit, TriggerEnter, CollisionExit, CollisionEnter };
struct Event {
    EventKind kind;
    Pair pair;
};

// Bullet pairs only what the layer matrix allows and what involves a dynamic body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

}  // namespace detail

using detail::Aabb;
using detail::BodyRec;
using detail::Bt;
using detail::ColliderRec;
using detail::Compose;
using detail::Event;
using detail::EventKind;
using detail::Frame;
using detail::FromBt;
using detail::Inputs;
using detail::LocalPose;
using detail::Pair;
using detail::PairFilter;
using detail::Pose;
using detail::PoseIn;
using detail::PoseMemo;
using detail::Sizes;
using detail::WorldPoseOf;
using detail::WorldShape;
using engine::Quat;
using engine::Vec3;

struct World::Impl {
    Layers layers;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bt{&dispatcher, &broadphase, &solver, &config};

    std::vector<ColliderRec> colliders;
    std::vector<int> freeColliders;
    std::vector<BodyRec> bodies;
    std::vector<int> freeBodies;
    std::vector<CharacterController*> controllers;
    // Solids and triggers apart: a moving solid only needs the triggers near it.
    detail::Grid solids;
    detail::Grid triggers;
    detail::Grid& GridOf(const ColliderRec& r) { return r.trigger ? triggers : solids; }

    std::vector<int> dirty;
    std::vector<int> buildColliders;
    std::vector<int> buildBodies;
    std::vector<Pair> triggerPairs, nextTriggerPairs;
    std::vector<Pair> collisionPairs, nextCollisionPairs;
    std::vector<Event> events;
    std::vector<engine::Handle<engine::Component>> scratch;
    std::vector<engine::Transform*> walk;
    std::vector<int> orphans;
    std::vector<Pair> carried, found;
    PoseMemo memo;

    Impl();
    ~Impl();

    // --- records ---------------------------------------------------------------------------
    void MarkDirty(int slot);
    void MarkColliderBuild(int slot);
    void MarkBodyBuild(int b);
    bool Solid(const ColliderRec& r) const { return !r.trigger; }
    static int FindBody(const Collider& c);
    static bool HasLiveController(const engine::SceneObject& o);
    void Attach(int slot, int body);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(RigidBody& rb);
    void RemoveBody(RigidBody& rb);
    void Readopt(engine::SceneObject& root);

    // --- Bullet objects ----------------------------------------------------------------------
    void DestroyStandalone(ColliderRec& r);
    void Unbuild(BodyRec& b);
    void BuildStandalone(int slot);
    Frame FrameInBody(const ColliderRec& r, const BodyRec& b) const;
    void BuildBody(int slot);
    void BuildPending();

    // --- sync ------------------------------------------------------------------------------
    void Sync(int slot);
    void ApplyBodyShape(BodyRec& b);
    void SetMass(BodyRec& b);
    void SyncBody(int slot);
    bool MovesWithDynamicBody(const ColliderRec& r) const;
    void SyncAll();

    // --- character controllers ---------------------------------------------------------------
    bool Blocks(const ColliderRec& self, int otherSlot) const;
    void Depenetrate(int slot, const WorldShape& base, Vec3& offset);
    void MoveController(CharacterController& cc, float dt);

    // --- simulation ------------------------------------------------------------------------
    void ApplyVelocities(float dt);
    void WriteBack();

    // --- pairs -----------------------------------------------------------------------------
    bool Valid(int slot, std::uint32_t gen) const;
    bool Valid(const Pair& p) const { return Valid(p.a, p.ga) && Valid(p.b, p.gb); }
    Pair MakePair(int x, int y) const;
    bool Related(const ColliderRec& a, const ColliderRec& b) const;
    void FindTriggerPairs();
    int SlotOf(const btCollisionObject* o, int child) const;
    void FindCollisionPairs();
    void Diff(const std::vector<Pair>& before, const std::vector<Pair>& after, EventKind exit, EventKind enter);
    void Deliver(Collider& self, Collider& other, EventKind kind);
    Collider* LiveCollider(int slot, std::uint32_t gen) const;
    void Dispatch();
    void Step(float dt);
    int OverlapSphere(Vec3 centre, float radius, std::uint32_t mask, Collider** out, int capacity);
    void Relayer();
};

}  // namespace physics
