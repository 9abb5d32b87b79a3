/*
 * Keeps a slot record for each live collider and rigid body, mirrors the solid ones into Bullet,
 * and runs the step that moves them and raises contact events. Adding a component fills its record
 * and queues a build; BuildPending creates the Bullet objects later, inside Step. Sync is the
 * common path for colliders: it compares a collider's inputs with the cached ones and, on a
 * change, updates the grid, the Bullet shape and the dirty list. A solid is either part of its
 * body's shape or a standalone object, while triggers live in the grid alone. Transforms lead
 * static and kinematic objects; Bullet leads dynamic ones through WriteBack.
 */
#include "physics/World.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/CharacterController.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "physics/WorldImpl.h"

namespace physics {

namespace {

// Floor for Bullet shape sizes and dynamic mass. A scaling of zero could not be undone, since
// Bullet divides by the current scaling on the next resize, and a mass of zero would make the body
// static.
constexpr float kMinSize = 1e-4f;
constexpr int kSolverIterations = 6;

// The centre is scaled before it is rotated, and the scale goes no further than that: the frame is
// rigid. With scale 2 and centre (0, 1, 0) on an unrotated object at the origin, the frame sits at
// (0, 2, 0).
Frame ShapeFrame(const Pose& pose, Vec3 centre) { return {pose.p + pose.q * (pose.s * centre), pose.q}; }

// Packs the dimensions of any kind into one vector so Inputs can be compared as a whole. Unused
// components stay 0, and SizesOf must read them back in the same layout.
Vec3 DimsOf(const Collider& c) {
    switch (c.kind()) {
        case ShapeKind::Sphere: return {static_cast<const SphereCollider&>(c).radius(), 0, 0};
        case ShapeKind::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            return {cap.radius(), cap.height(), 0};
        }
        case ShapeKind::Box: return static_cast<const BoxCollider&>(c).size();
    }
    return Vec3(0);
}

// Turns packed dimensions into world sizes. Negative scales and dimensions count by magnitude. A
// sphere cannot become an ellipsoid, so it takes the largest axis scale; a capsule takes the
// larger of x and z for its radius and y for its height.
Sizes SizesOf(ShapeKind kind, Vec3 scale, Vec3 dims) {
    const Vec3 s = glm::abs(scale);
    Sizes out;
    switch (kind) {
        case ShapeKind::Sphere: out.radius = std::abs(dims.x) * std::max({s.x, s.y, s.z}); break;
        case ShapeKind::Capsule:
            out.radius = std::abs(dims.x) * std::max(s.x, s.z);
            // The height includes both caps, so the core is what remains. Radius 0.5 and height 2
            // at scale 1 give a half core of 0.5; at x scale 2 the radius is 1, the half core is 0
            // and the capsule is a sphere.
            out.halfCore = std::max(0.f, std::abs(dims.y) * s.y * 0.5f - out.radius);
            break;
        case ShapeKind::Box: out.half = glm::abs(dims) * s * 0.5f; break;
    }
    return out;
}

WorldShape ShapeOf(ShapeKind kind, const Frame& f, const Sizes& z) {
    switch (kind) {
        case ShapeKind::Sphere: return detail::MakeSphere(f.p, z.radius);
        case ShapeKind::Capsule: return detail::MakeCapsule(f.p, f.q, z.radius, z.halfCore);
        case ShapeKind::Box: return detail::MakeBox(f.p, f.q, z.half);
    }
    return {};
}

// Whether two world shapes cover the same space: a sphere or an upright capsule turning about
// the vertical stays where it was, so what it overlaps cannot have changed.
bool SameFootprint(const WorldShape& a, const WorldShape& b) {
    // Exact comparison is enough here: a tiny difference costs one more pair test, while a
    // tolerance could let slow movement go unnoticed.
    if (a.kind != b.kind || a.p0 != b.p0 || a.p1 != b.p1) return false;
    if (a.kind == ShapeKind::Box) return a.half == b.half && a.rotation == b.rotation;
    return a.radius == b.radius;
}

// Bullet's shape for a solid collider, resized in place as the collider changes.
std::unique_ptr<btConvexInternalShape> MakeBtShape(ShapeKind kind) {
    // Shapes start at unit size so that a local scaling is the size itself: a capsule of radius 1
    // and height 2 has a half core of 1, and the box has half extents of 1. SizeBtShape relies on
    // this.
    switch (kind) {
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(1.f);
        case ShapeKind::Capsule: return std::make_unique<btCapsuleShape>(1.f, 2.f);
        case ShapeKind::Box: return std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    }
    return nullptr;
}

void SizeBtShape(btConvexInternalShape& shape, ShapeKind kind, const Sizes& z) {
    switch (kind) {
        // A sphere's radius is set directly and its local scaling stays at 1.
        case ShapeKind::Sphere: static_cast<btSphereShape&>(shape).setUnscaledRadius(std::max(z.radius, kMinSize)); break;
        case ShapeKind::Capsule: {
            const float r = std::max(z.radius, kMinSize);
            shape.setLocalScaling(btVector3(r, std::max(z.halfCore, kMinSize), r));
            break;
        }
        case ShapeKind::Box: {
            const Vec3 h = glm::max(z.half, Vec3(kMinSize));
            // Bullet's box margin lies inside the half extents, so the usual 0.04 would swallow a
            // thin box. With a smallest half extent of 0.05 the margin becomes 0.025.
            shape.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z}) * 0.5f));
            shape.setLocalScaling(Bt(h));
            break;
        }
    }
}

// The layer's bit serves as the Bullet collision group; the matching mask comes from the layer
// matrix when the object is added.
int GroupOf(int layer) { return static_cast<int>(Layers::Bit(layer)); }

}  // namespace

World::Impl::Impl() {
    // No gravity, because bodies move in the ground plane and their height belongs to the
    // transform.
    bt.setGravity(btVector3(0, 0, 0));
    // Bullet then refreshes the bounds of active objects only, so a static object that moves needs
    // the explicit updateSingleAabb in Sync.
    bt.setForceUpdateAllAabbs(false);
    bt.getSolverInfo().m_numIterations = kSolverIterations;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Pairs are found once per step rather than on every moved body's update.
    broadphase.m_deferedcollide = true;
}

// Bullet objects leave the world here, while `bt` and the shapes they point to still exist;
// members are destroyed after this body has run.
World::Impl::~Impl() {
    for (auto& b : bodies) Unbuild(b);
    for (auto& c : colliders) DestroyStandalone(c);
}

// Queues the slot for this step's pair search. The list flag keeps a slot from being listed twice,
// however often it changes before Step clears the list.
void World::Impl::MarkDirty(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    r.dirty = true;
    if (!r.inDirtyList) {
        r.inDirtyList = true;
        dirty.push_back(slot);
    }
}

void World::Impl::MarkColliderBuild(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    if (!r.inBuildList) {
        r.inBuildList = true;
        buildColliders.push_back(slot);
    }
}

// Queues a full rebuild for the next BuildPending. Several changes before then cost one rebuild.
void World::Impl::MarkBodyBuild(int b) {
    BodyRec& r = bodies[static_cast<size_t>(b)];
    if (!r.inBuildList) {
        r.inBuildList = true;
        buildBodies.push_back(b);
    }
}

// The nearest live body among the collider's object and its parents.
int World::Impl::FindBody(const Collider& c) {
    // The walk starts at the collider's own object, so a body there wins over one on a parent.
    // Bodies with a negative slot are not registered and are passed over.
    for (const engine::Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->object().components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->slot_ >= 0) return rb->slot_;
    return -1;
}

bool World::Impl::HasLiveController(const engine::SceneObject& o) {
    // Looks at this object alone, not at its parents. BuildStandalone uses the answer to choose
    // between a static and a kinematic object.
    for (auto& comp : o.components())
        if (auto* cc = dynamic_cast<CharacterController*>(comp.get()); cc && cc->registered_) return true;
    return false;
}

// Moves a collider from one body's member list to another; -1 stands for no body. Both bodies are
// queued for a rebuild when the collider is solid, since their Bullet shapes are made from their
// solid members.
void World::Impl::Attach(int slot, int body) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    if (r.body == body) return;
    if (r.body >= 0) {
        std::erase(bodies[static_cast<size_t>(r.body)].members, slot);
        if (Solid(r)) MarkBodyBuild(r.body);
    }
    r.body = body;
    if (body >= 0) {
        bodies[static_cast<size_t>(body)].members.push_back(slot);
        if (Solid(r)) MarkBodyBuild(body);
    }
    // Needed in both directions: BuildStandalone creates the object for a collider without a body
    // and removes it for one that has just joined a body.
    if (Solid(r)) MarkColliderBuild(slot);
    MarkDirty(slot);
}

// Takes a free slot or appends one, then fills the record. The Bullet shape has to exist before
// Sync, which sizes it.
void World::Impl::AddCollider(Collider& c) {
    int slot;
    if (!freeColliders.empty()) {
        slot = freeColliders.back();
        freeColliders.pop_back();
    } else {
        slot = static_cast<int>(colliders.size());
        colliders.emplace_back();
    }
    c.slot_ = slot;
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    r.collider = &c;
    r.trigger = c.isTrigger();
    r.layer = c.object().layer();
    r.inputs = Inputs{};  // dims of -1: forces the first sync
    r.body = -1;
    r.controllerMove = false;
    r.builtLayer = -1;
    // A reused slot keeps its old Bullet shape if the kind matches. The old size does not matter,
    // because the reset inputs make Sync size it again.
    if (Solid(r) && (!r.btShape || r.btShapeKind != c.kind())) {
        r.btShape = MakeBtShape(c.kind());
        r.btShapeKind = c.kind();
    }
    Sync(slot);
    MarkDirty(slot);
    Attach(slot, FindBody(c));
    // Attach returns early when the body is still -1, so a solid without a body has to be queued
    // here.
    if (Solid(r) && r.body < 0) MarkColliderBuild(slot);
}

// Detaches the collider at once instead of waiting for BuildPending, because the slot can be
// handed to another collider before then. Calling it for a collider that is not registered does
// nothing.
void World::Impl::RemoveCollider(Collider& c) {
    const int slot = c.slot_;
    if (slot < 0) return;
    c.slot_ = -1;
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    if (r.body >= 0) {
        BodyRec& b = bodies[static_cast<size_t>(r.body)];
        std::erase(b.members, slot);
        if (Solid(r)) {
            Unbuild(b);  // it holds this collider's shape
            MarkBodyBuild(r.body);
        }
        r.body = -1;
    }
    DestroyStandalone(r);
    GridOf(r).Remove(slot);
    r.collider = nullptr;  // the Bullet shape stays for the slot's next collider
    // Slot and generation together tell this collider from the next one to use the slot.
    ++r.gen;
    freeColliders.push_back(slot);
}

void World::Impl::AddBody(RigidBody& rb) {
    int slot;
    if (!freeBodies.empty()) {
        slot = freeBodies.back();
        freeBodies.pop_back();
    } else {
        slot = static_cast<int>(bodies.size());
        bodies.emplace_back();
    }
    rb.slot_ = slot;
    rb.velocity_ = rb.angularVelocity_ = rb.pendingChange_ = Vec3(0);
    BodyRec& b = bodies[static_cast<size_t>(slot)];
    b.rb = &rb;
    b.members.clear();
    b.pivot = WorldPoseOf(rb.transform());
    MarkBodyBuild(slot);
    // Has to follow the slot assignment, since FindBody ignores bodies without a slot.
    Readopt(rb.object());
}

void World::Impl::RemoveBody(RigidBody& rb) {
    const int slot = rb.slot_;
    if (slot < 0) return;
    // Cleared first so that FindBody no longer finds this body and its colliders go to the next
    // one up, or to none.
    rb.slot_ = -1;
    BodyRec& b = bodies[static_cast<size_t>(slot)];
    Unbuild(b);
    orphans.clear();
    orphans.swap(b.members);  // both keep their capacity for the next body
    for (int m : orphans) {
        ColliderRec& r = colliders[static_cast<size_t>(m)];
        // Set before Attach, which would otherwise look for the collider in the removed body's
        // list and queue that body again. If no other body is found Attach returns early, so the
        // two marks are made here.
        r.body = -1;
        if (Solid(r)) MarkColliderBuild(m);
        MarkDirty(m);
        Attach(m, FindBody(*r.collider));
    }
    b.rb = nullptr;
    ++b.gen;
    freeBodies.push_back(slot);
}

// Colliders under `root` move with whichever body is now nearest to them.
void World::Impl::Readopt(engine::SceneObject& root) {
    // Visits the whole subtree with an explicit stack. Colliders below a nested body are visited
    // too, but FindBody returns the nested body for them and Attach changes nothing.
    walk.clear();
    walk.push_back(&root.transform());
    while (!walk.empty()) {
        engine::Transform* t = walk.back();
        walk.pop_back();
        for (auto& comp : t->object().components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->slot_ >= 0) Attach(c->slot_, FindBody(*c));
        for (engine::Transform* child : t->children()) walk.push_back(child);
    }
}

void World::Impl::DestroyStandalone(ColliderRec& r) {
    if (!r.standalone) return;
    bt.removeRigidBody(r.standalone.get());
    r.standalone.reset();
}

// Frees the body before the compound or placeholder it points to. Collider shapes belong to their
// records and survive, and `members` is left alone so the body can be built again.
void World::Impl::Unbuild(BodyRec& b) {
    if (b.bt) {
        bt.removeRigidBody(b.bt.get());
        b.bt.reset();
    }
    b.compound.reset();
    b.placeholder.reset();
    b.solids.clear();
}

void World::Impl::BuildStandalone(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    DestroyStandalone(r);
    // The old object is already gone at this point, so returning here is also how a collider that
    // was removed or taken over by a body loses its standalone object.
    if (!r.collider || !Solid(r) || r.body >= 0) return;
    const bool kinematic = HasLiveController(r.collider->object());
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.btShape.get());
    info.m_startWorldTransform = ShapeFrame(r.pose, r.inputs.centre).ToBt();
    info.m_friction = 0;
    info.m_restitution = 0;
    r.standalone = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *r.standalone;
    if (kinematic) {
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Keeps the object active, so Bullet refreshes its bounds in each step as the controller
        // moves it.
        o.setActivationState(DISABLE_DEACTIVATION);
    }
    // The first index holds a collider slot and the second a body slot, with -1 for none.
    o.setUserIndex(slot);
    o.setUserIndex2(-1);
    r.standaloneKinematic = kinematic;
    r.builtLayer = r.layer;
    bt.addRigidBody(&o, GroupOf(r.layer), static_cast<int>(layers.CollisionMask(r.layer)));
}

Frame World::Impl::FrameInBody(const ColliderRec& r, const BodyRec& b) const {
    const engine::Transform& bodyT = b.rb->transform();
    // On the body's own object the relative rotation is identity and just the scaled centre
    // remains. Body frames carry no scale, so it has to be part of the offset.
    if (&r.collider->transform() == &bodyT) return {r.pose.s * r.inputs.centre, Quat(1, 0, 0, 0)};
    const Pose rel = PoseIn(r.collider->transform(), bodyT, WorldPoseOf(bodyT).s);
    return ShapeFrame(rel, r.inputs.centre);
}

// Builds the Bullet body from scratch out of the current members and settings. The shape is a
// placeholder, the single solid's own shape, or a compound, depending on how many solids there
// are.
void World::Impl::BuildBody(int slot) {
    BodyRec& b = bodies[static_cast<size_t>(slot)];
    Unbuild(b);
    // A body can be removed while its slot is still queued; there is then nothing to build.
    if (!b.rb) return;
    RigidBody& rb = *b.rb;
    for (int m : b.members)
        if (Solid(colliders[static_cast<size_t>(m)])) b.solids.push_back(m);
    b.kinematic = rb.kinematic_;
    b.mass = rb.mass_;
    b.pivot = WorldPoseOf(rb.transform());
    b.offset = btTransform::getIdentity();
    b.shapeChanged = false;
    btCollisionShape* shape;
    if (b.solids.empty()) {
        // A body without solids still needs a shape to get an inertia and to move. It is added
        // below with group 0 and mask 0, which match no layer.
        b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    } else if (b.solids.size() == 1) {
        ColliderRec& r = colliders[static_cast<size_t>(b.solids[0])];
        r.bodyFrame = FrameInBody(r, b);
        // With one solid the Bullet body sits at the collider's centre, not at the object's
        // origin. `offset` is the step between them, applied as pivot * offset and undone in
        // WriteBack. With a compound it stays identity.
        b.offset = r.bodyFrame.ToBt();
        shape = r.btShape.get();
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        // Child i of the compound is solids[i]. ApplyBodyShape depends on this order.
        for (int m : b.solids) {
            ColliderRec& r = colliders[static_cast<size_t>(m)];
            r.bodyFrame = FrameInBody(r, b);
            b.compound->addChildShape(r.bodyFrame.ToBt(), r.btShape.get());
        }
        shape = b.compound.get();
    }
    // Bullet expects mass 0 for a kinematic body. A dynamic one must stay above 0 or it would be
    // treated as static.
    const float mass = b.kinematic ? 0.f : std::max(b.mass, kMinSize);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(Bt(b.pivot.q), Bt(b.pivot.p)) * b.offset;
    info.m_friction = 0;
    info.m_restitution = 0;
    b.bt = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *b.bt;
    if (b.kinematic) o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.setActivationState(DISABLE_DEACTIVATION);
    o.setFlags(0);  // turning about the vertical only: no gyroscopic term to integrate
    // Together with the angular factor this limits motion to x, z and turning about y, so contacts
    // cannot lift or tip a body.
    o.setLinearFactor(btVector3(1, 0, 1));
    o.setAngularFactor(btVector3(0, 1, 0));
    // The previous Bullet body is gone, so its motion is carried over from the component.
    o.setLinearVelocity(Bt(rb.velocity_));
    o.setAngularVelocity(Bt(rb.angularVelocity_));
    o.setUserIndex(b.solids.size() == 1 ? b.solids[0] : -1);
    o.setUserIndex2(slot);
    const int layer = rb.object().layer();
    b.builtLayer = layer;
    if (b.solids.empty()) bt.addRigidBody(&o, 0, 0);
    else bt.addRigidBody(&o, GroupOf(layer), static_cast<int>(layers.CollisionMask(layer)));
}

// Drains both queues. Slots emptied since they were queued are harmless: each build function
// removes the old object and returns early.
void World::Impl::BuildPending() {
    // Bodies first: a collider's standalone object depends on whether a body took it.
    for (size_t i = 0; i < buildBodies.size(); ++i) {
        const int b = buildBodies[i];
        bodies[static_cast<size_t>(b)].inBuildList = false;
        BuildBody(b);
    }
    buildBodies.clear();
    for (size_t i = 0; i < buildColliders.size(); ++i) {
        const int c = buildColliders[i];
        colliders[static_cast<size_t>(c)].inBuildList = false;
        BuildStandalone(c);
    }
    buildColliders.clear();
}

// Reads the collider and its transform; refreshes its shape where anything changed.
void World::Impl::Sync(int slot) {
    ColliderRec& r = colliders[static_cast<size_t>(slot)];
    Collider& c = *r.collider;
    const int layer = c.object().layer();
    // The layer is not part of Inputs, so it is checked before the early return below. A solid in
    // a body is not queued, because the Bullet body uses the layer of the body's object, which
    // SyncBody watches.
    if (layer != r.layer) {
        r.layer = layer;
        MarkDirty(slot);
        if (Solid(r) && r.body < 0) MarkColliderBuild(slot);
    }
    const engine::Transform& t = c.transform();
    Inputs in;
    in.parent = t.parent();
    in.local = LocalPose(t);
    // Siblings share their parent's world pose while SyncAll has the memo open. Outside it the
    // pose is computed afresh, since transforms may have changed in the meantime.
    if (in.parent) in.parentPose = memo.active() ? memo.Get(*in.parent) : WorldPoseOf(*in.parent);
    in.centre = c.center();
    in.dims = DimsOf(c);
    // The usual exit for a collider at rest. The parent's world pose is among the inputs, so a
    // move of any ancestor is noticed as well.
    if (std::memcmp(&in, &r.inputs, sizeof(Inputs)) == 0) return;
    const bool reparented = in.parent != r.inputs.parent;
    const bool resized = in.centre != r.inputs.centre || in.dims != r.inputs.dims ||
                         in.local.s != r.inputs.local.s || in.parentPose.s != r.inputs.parentPose.s;
    r.inputs = in;
    const Pose pose = in.parent ? Compose(in.parentPose, in.local) : in.local;
    r.pose = pose;
    const Vec3 centre = in.centre;
    const Vec3& dims = in.dims;
    const Frame frame = ShapeFrame(pose, centre);
    if (resized) r.sizes = SizesOf(c.kind(), pose.s, dims);
    const WorldShape shape = ShapeOf(c.kind(), frame, r.sizes);
    const bool moved = !SameFootprint(shape, r.shape);
    r.shape = shape;
    GridOf(r).Set(slot, r.shape.box);  // also puts a reused slot back in
    if (moved) MarkDirty(slot);
    if (reparented) Attach(slot, FindBody(c));  // maybe under another body now
    if (!Solid(r)) return;
    if (resized) SizeBtShape(*r.btShape, c.kind(), r.sizes);
    if (r.body >= 0) {
        BodyRec& b = bodies[static_cast<size_t>(r.body)];
        // The Bullet body is not touched here, just flagged, so SyncBody can apply the changes of
        // several members in one go.
        if (b.bt && (resized || FrameInBody(r, b) != r.bodyFrame)) b.shapeChanged = true;
        return;
    }
    if (!r.standalone) return;
    btRigidBody& o = *r.standalone;
    o.setWorldTransform(frame.ToBt());
    // Bullet derives a kinematic object's velocity from the gap between its interpolation
    // transform and its world transform. A controller's move leaves the gap and counts as motion;
    // any other move closes it, so a teleport gives no push.
    if (!r.controllerMove) o.setInterpolationWorldTransform(frame.ToBt());
    // Static objects sleep and Bullet skips their bounds, so they are refreshed here. A kinematic
    // object is active and gets its bounds in the step, unless its size changed.
    if (!r.standaloneKinematic || resized) bt.updateSingleAabb(&o);
}

// Adjusts the existing Bullet body to members that moved or were resized, without a rebuild.
// `offset` may change here, so the caller has to place the body again afterwards.
void World::Impl::ApplyBodyShape(BodyRec& b) {
    b.shapeChanged = false;
    if (b.solids.size() == 1) {
        ColliderRec& r = colliders[static_cast<size_t>(b.solids[0])];
        r.bodyFrame = FrameInBody(r, b);
        b.offset = r.bodyFrame.ToBt();
    } else if (b.compound) {
        for (int i = 0; i < static_cast<int>(b.solids.size()); ++i) {
            ColliderRec& r = colliders[static_cast<size_t>(b.solids[static_cast<size_t>(i)])];
            r.bodyFrame = FrameInBody(r, b);
            // The `false` puts off the compound's bounds, which are then computed once after the
            // loop.
            b.compound->updateChildTransform(i, r.bodyFrame.ToBt(), false);
        }
        b.compound->recalculateLocalAabb();
    }
    if (!b.kinematic) SetMass(b);
}

void World::Impl::SetMass(BodyRec& b) {
    b.mass = b.rb->mass_;
    const float mass = std::max(b.mass, kMinSize);
    btVector3 inertia(0, 0, 0);
    b.bt->getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.bt->setMassProps(mass, inertia);
    // setMassProps stores the local inertia; this call brings the world-space tensor into line
    // with it.
    b.bt->updateInertiaTensor();
}

// Reads the body's transform: teleports dynamic bodies that were moved, leads kinematic ones.
void World::Impl::SyncBody(int slot) {
    BodyRec& b = bodies[static_cast<size_t>(slot)];
    if (!b.bt) return;
    RigidBody& rb = *b.rb;
    // These two are fixed when the body is added to Bullet, so a change means a rebuild. BuildBody
    // reads the transform itself, which leaves nothing more to do here.
    if (rb.kinematic_ != b.kinematic || rb.object().layer() != b.builtLayer) {
        BuildBody(slot);
        return;
    }
    const Pose pivot = WorldPoseOf(rb.transform());
    // SyncAll skips the members of a dynamic body, so they are read here when something other than
    // the simulation moved it. This comes before the shapeChanged test because Sync can set that
    // flag.
    if (!b.kinematic && !(pivot == b.pivot))
        for (int m : b.members) Sync(m);
    bool place = false;
    if (b.shapeChanged) {
        ApplyBodyShape(b);
        place = true;
    }
    const btTransform target = btTransform(Bt(pivot.q), Bt(pivot.p)) * b.offset;
    if (b.kinematic) {
        b.pivot = pivot;
        // The interpolation transform is left behind on purpose: Bullet turns the difference into
        // the velocity with which the body pushes others.
        b.bt->setWorldTransform(target);
        return;
    }
    if (rb.mass_ != b.mass) SetMass(b);
    // A new offset moves the Bullet body even if the pivot has not changed, hence `place`.
    if (place || !(pivot == b.pivot)) {
        b.pivot = pivot;
        b.bt->setWorldTransform(target);
        b.bt->setInterpolationWorldTransform(target);
    }
}

bool World::Impl::MovesWithDynamicBody(const ColliderRec& r) const {
    if (r.body < 0) return false;
    const BodyRec& b = bodies[static_cast<size_t>(r.body)];
    return b.bt && !b.kinematic;
}

// Colliders come before bodies, so shape changes flagged by the members of a kinematic body are
// applied by its SyncBody in the same pass.
void World::Impl::SyncAll() {
    memo.Begin();
    // Colliders of dynamic bodies were read after the last step; their body reads them
    // again only when its transform was moved since.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].collider && !MovesWithDynamicBody(colliders[i])) Sync(static_cast<int>(i));
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].rb) SyncBody(static_cast<int>(i));
    memo.End();
}

void World::Impl::ApplyVelocities(float dt) {
    for (BodyRec& b : bodies) {
        if (!b.rb || !b.bt) continue;
        RigidBody& rb = *b.rb;
        if (b.kinematic) {
            rb.pendingChange_ = Vec3(0);
            continue;
        }
        // Queued changes are added once and then cleared, so they act in a single step. Kinematic
        // bodies drop theirs.
        Vec3 v = rb.velocity_ + rb.pendingChange_;
        rb.pendingChange_ = Vec3(0);
        // Dividing by 1 + drag * dt slows the body without ever reversing it, however large the
        // drag. Speed 10 with drag 2 and dt 0.02 becomes 10 / 1.04, about 9.62. Negative drag
        // counts as 0.
        v = engine::Flat(v) / (1.f + std::max(rb.drag_, 0.f) * dt);
        const float w = rb.angularVelocity_.y / (1.f + std::max(rb.angularDrag_, 0.f) * dt);
        b.bt->setLinearVelocity(Bt(v));
        b.bt->setAngularVelocity(btVector3(0, w, 0));
    }
}

void World::Impl::WriteBack() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyRec& b = bodies[i];
        if (!b.rb || !b.bt) continue;
        RigidBody& rb = *b.rb;
        const Vec3 v = FromBt(b.bt->getLinearVelocity());
        rb.velocity_ = engine::Flat(v);
        rb.angularVelocity_ = Vec3(0, b.bt->getAngularVelocity().y(), 0);
        // A kinematic body reports the velocity Bullet derived for it, but its transform leads and
        // is not written.
        if (b.kinematic) continue;
        const btTransform& world = b.bt->getWorldTransform();
        // Inverts pivot * offset: first the rotation, then the origin. With no rotation, a Bullet
        // origin of (5, 1, 0) and an offset of (1, 0, 0) put the pivot at (4, 1, 0).
        const Quat q = glm::normalize(FromBt(world.getRotation()) * glm::conjugate(FromBt(b.offset.getRotation())));
        Vec3 p = FromBt(world.getOrigin()) - q * FromBt(b.offset.getOrigin());
        p.y = b.pivot.p.y;  // no vertical motion: the height stays exactly as it was
        engine::Transform& t = rb.transform();
        // Bodies that did not move leave their transforms untouched.
        if (p != b.pivot.p) t.SetPosition(p);
        if (q != b.pivot.q) t.SetRotation(q);
        // Read back from the transform rather than taken from p and q, because a trip through a
        // parent can round the values. The next SyncBody would take such a difference for a
        // teleport.
        b.pivot = WorldPoseOf(t);
        // Brings the members' shapes and grid entries to the new pose before the pair search
        // below.
        for (int m : b.members) Sync(m);
    }
}

void World::Impl::Step(float dt) {
    // With no time to advance, queued builds and dirty marks wait for the next call.
    if (dt <= 0) return;
    BuildPending();
    SyncAll();
    for (size_t i = 0; i < controllers.size(); ++i) MoveController(*controllers[i], dt);
    BuildPending();  // layer changes seen by the sync
    ApplyVelocities(dt);
    // Zero substeps makes Bullet run one step of exactly dt, with no accumulated remainder and no
    // interpolation.
    bt.stepSimulation(dt, 0, dt);
    WriteBack();

    FindTriggerPairs();
    FindCollisionPairs();
    // The marks last through both pair searches and are cleared before Dispatch, so whatever a
    // callback changes is marked for the next step.
    for (int slot : dirty) {
        ColliderRec& r = colliders[static_cast<size_t>(slot)];
        r.dirty = false;
        r.inDirtyList = false;
    }
    dirty.clear();
    Diff(triggerPairs, nextTriggerPairs, EventKind::TriggerExit, EventKind::TriggerEnter);
    Diff(collisionPairs, nextCollisionPairs, EventKind::CollisionExit, EventKind::CollisionEnter);
    // This step's pairs become the baseline for the next Diff. Swapping before Dispatch also means
    // callbacks that read stats() see the new counts.
    triggerPairs.swap(nextTriggerPairs);
    collisionPairs.swap(nextCollisionPairs);
    Dispatch();
}

int World::Impl::OverlapSphere(Vec3 centre, float radius, std::uint32_t mask, Collider** out, int capacity) {
    if (capacity <= 0 || radius < 0) return 0;
    const Aabb box{centre - Vec3(radius), centre + Vec3(radius)};
    int count = 0;
    auto visit = [&](int id) {
        // The query keeps visiting after `out` is full; further hits are ignored.
        if (count >= capacity) return;
        const ColliderRec& r = colliders[static_cast<size_t>(id)];
        if (!r.collider || !(mask & Layers::Bit(r.collider->object().layer()))) return;
        if (!r.shape.box.Overlaps(box) || !detail::OverlapsSphere(r.shape, centre, radius)) return;
        out[count++] = r.collider;
    };
    // Solids are written before triggers, so a small buffer fills with solids first. Results are
    // not sorted by distance.
    solids.Query(box, visit);
    triggers.Query(box, visit);
    return count;
}

// Groups and masks are fixed when an object is added to Bullet, so new layer rules mean rebuilding
// the objects. Colliders are marked dirty as well so that their pairs are looked at again. The
// rebuild itself waits for the next Step.
void World::Impl::Relayer() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i].collider) continue;
        MarkDirty(static_cast<int>(i));
        if (Solid(colliders[i]) && colliders[i].body < 0) MarkColliderBuild(static_cast<int>(i));
    }
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].rb) MarkBodyBuild(static_cast<int>(i));
}

World::World() : impl_(std::make_unique<Impl>()) {}
World::~World() = default;

World& World::Of(engine::Runtime& runtime) {
    World& world = runtime.Extension<World>();
    // The hook is added once per world, or the simulation would step several times per phase. It
    // holds a reference, so the world must stay at its address as long as the hook can run.
    if (!world.hooked_) {
        world.hooked_ = true;
        runtime.AddHook(engine::Phase::PhysicsSimulate, [&world] { world.Step(engine::Time::FixedDelta()); });
    }
    return world;
}

World& World::Current() { return Of(engine::Runtime::Current()); }

const Layers& World::layers() const { return impl_->layers; }

void World::SetLayers(const Layers& layers) {
    // Setting equal layers again skips the rebuild of the whole world.
    if (layers == impl_->layers) return;
    impl_->layers = layers;
    impl_->Relayer();
}

int World::OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask, Collider** out, int capacity) {
    return impl_->OverlapSphere(centre, radius, layerMask, out, capacity);
}

void World::Step(float dt) { impl_->Step(dt); }

World::Stats World::stats() const {
    Stats s;
    // Slots are never given back, so the live count is the slots less the free ones.
    s.colliders = static_cast<int>(impl_->colliders.size() - impl_->freeColliders.size());
    s.bodies = static_cast<int>(impl_->bodies.size() - impl_->freeBodies.size());
    s.triggerPairs = static_cast<int>(impl_->triggerPairs.size());
    s.collisionPairs = static_cast<int>(impl_->collisionPairs.size());
    return s;
}

void World::Add(Collider& c) { impl_->AddCollider(c); }
void World::Remove(Collider& c) { impl_->RemoveCollider(c); }
void World::Refresh(Collider& c) {
    if (c.slot_ >= 0) impl_->Sync(c.slot_);
}

void World::Add(RigidBody& b) { impl_->AddBody(b); }
void World::Remove(RigidBody& b) { impl_->RemoveBody(b); }
void World::Refresh(RigidBody& b) {
    if (b.slot_ < 0) return;
    BodyRec& rec = impl_->bodies[static_cast<size_t>(b.slot_)];
    // Without a matching Bullet body there is nothing to update in place, so the build is queued
    // for the next Step.
    if (!rec.bt || b.kinematic_ != rec.kinematic) {
        impl_->MarkBodyBuild(b.slot_);
        return;
    }
    impl_->SyncBody(b.slot_);
    // Brings the members up to date at once, so queries and bounds see the new pose before the
    // next step. SyncBody reads them itself just for a dynamic body that was moved.
    for (int m : rec.members) impl_->Sync(m);
}

void World::Add(CharacterController& c) {
    // BuildStandalone reads this flag when it runs, and the queued rebuild turns the capsule's
    // static object into a kinematic one. A capsule that goes live later is queued by AddCollider.
    c.registered_ = true;
    impl_->controllers.push_back(&c);
    if (auto* capsule = c.object().GetComponent<CapsuleCollider>(); capsule && capsule->slot_ >= 0)
        impl_->MarkColliderBuild(capsule->slot_);
}

void World::Remove(CharacterController& c) {
    // The reverse of Add: the rebuilt capsule finds no live controller on its object and becomes
    // static, unless another one is registered there.
    c.registered_ = false;
    std::erase(impl_->controllers, &c);
    if (auto* capsule = c.object().GetComponent<CapsuleCollider>(); capsule && capsule->slot_ >= 0)
        impl_->MarkColliderBuild(capsule->slot_);
}

// Gives null both for a collider that is not registered and for one without a body.
RigidBody* World::AttachedBody(const Collider& c) const {
    if (c.slot_ < 0) return nullptr;
    const int b = impl_->colliders[static_cast<size_t>(c.slot_)].body;
    return b >= 0 ? impl_->bodies[static_cast<size_t>(b)].rb : nullptr;
}

engine::Bounds World::BoundsOf(const Collider& c) const {
    // An unregistered collider has empty default bounds. Otherwise the box dates from the last
    // Sync, so a transform moved since then does not show.
    if (c.slot_ < 0) return {};
    const Aabb& box = impl_->colliders[static_cast<size_t>(c.slot_)].shape.box;
    return engine::Bounds::FromMinMax(box.lo, box.hi);
}

int OverlapSphere(Vec3 centre, float radius, std::uint32_t layerMask, Collider** out, int capacity) {
    // Current() creates the world and its step hook on first use, so even a query can start the
    // simulation.
    return World::Current().OverlapSphere(centre, radius, layerMask, out, capacity);
}

}  // namespace physics
