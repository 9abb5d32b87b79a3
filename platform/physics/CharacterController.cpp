/*
 * Moves a controlled object across the ground plane and slides it along obstacles. The component
 * holds the input and settings and joins the world while enabled; the world's step calls
 * MoveController, which advances in small parts and lets Depenetrate push the capsule out after
 * each. The transform is written once at the end, and the collider's record is then synced to it.
 */
#include "physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "physics/World.h"
#include "physics/WorldImpl.h"

namespace physics {

void CharacterController::SetMoveInput(engine::Vec3 axes) { input_ = engine::Flat(axes); }

void CharacterController::VisitFields(engine::FieldReader& f) {
    f("maxSpeed", maxSpeed_)("turnSharpness", turnSharpness_);
}

void CharacterController::OnEnable() { World::Of(object().scene().runtime()).Add(*this); }

void CharacterController::OnDisable() {
    World::Of(object().scene().runtime()).Remove(*this);
    // Otherwise the last step's speed would still be reported while it stands still.
    velocity_ = engine::Vec3(0);
}

// The motion, in the world's step: slides the capsule along what blocks it.

bool World::Impl::Blocks(const ColliderRec& self, int otherSlot) const {
    const ColliderRec& o = colliders[static_cast<size_t>(otherSlot)];
    if (!o.collider || o.trigger || &o.collider->object() == &self.collider->object()) return false;
    // Dynamic bodies do not block.
    if (o.body >= 0 && !bodies[static_cast<size_t>(o.body)].kinematic) return false;
    if (o.body >= 0 && o.body == self.body) return false;
    return layers.Collides(self.layer, o.collider->object().layer());
}

// Pushes `offset` out of whatever blocks the shape placed there.
void World::Impl::Depenetrate(int slot, const WorldShape& base, Vec3& offset) {
    const ColliderRec& self = colliders[static_cast<size_t>(slot)];
    // A push out of one obstacle can lead into another, as in a corner, so it repeats up to four
    // times or until nothing pushes.
    for (int iteration = 0; iteration < 4; ++iteration) {
        WorldShape placed = detail::Translated(base, offset);
        bool pushed = false;
        solids.Query(placed.box, [&](int other) {
            if (other == slot || !Blocks(self, other)) return;
            const WorldShape& obstacle = colliders[static_cast<size_t>(other)].shape;
            Vec3 normal;
            float depth;
            if (!detail::Penetration(placed, obstacle, normal, depth) || depth < 1e-5f) return;
            const Vec3 flat = engine::Flat(normal);
            const float len = glm::length(flat);
            if (len < 0.2f) return;  // touching from above or below: no sideways push
            // Going sideways takes more than the depth when the normal is tilted. With normal
            // (0.6, 0.8, 0) and depth 0.3, the push is 0.3 / 0.6 = 0.5 along x, which is 0.3 along
            // the normal. The 0.2 limit above keeps this from exceeding five times the depth.
            const Vec3 push = flat / len * (depth / len);
            offset += push;
            placed = detail::Translated(placed, push);
            pushed = true;
        });
        if (!pushed) break;
    }
}

void World::Impl::MoveController(CharacterController& cc, float dt) {
    engine::Transform& t = cc.transform();
    Vec3 axes = engine::Flat(cc.input_);
    const float len = glm::length(axes);
    // Caps diagonals at full speed; shorter input stays proportional.
    if (len > 1) axes /= len;
    const Vec3 velocity = axes * cc.maxSpeed_;
    const Vec3 start = t.position();
    const Vec3 move = velocity * dt;

    int slot = -1;
    if (auto* capsule = cc.object().GetComponent<CapsuleCollider>(); capsule && capsule->slot_ >= 0)
        slot = capsule->slot_;
    Vec3 offset(0);
    if (slot < 0) {
        offset = move;
    } else {
        const WorldShape base = colliders[static_cast<size_t>(slot)].shape;
        const float stepLength = std::max(base.radius * 0.5f, 0.05f);
        // Parts of about half a radius keep the capsule from jumping over thin walls: radius 0.5
        // and a move of 0.6 give ceil(0.6 / 0.25) = 3. Beyond 32 parts they grow longer instead.
        const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(move) / stepLength)), 1, 32);
        for (int i = 0; i < steps; ++i) {
            offset += move / static_cast<float>(steps);
            Depenetrate(slot, base, offset);
        }
    }
    if (offset != Vec3(0)) t.SetPosition(start + offset);
    if (cc.turnSharpness_ > 0 && glm::length(velocity) > 1e-4f) {
        const Quat target = engine::LookRotation(velocity);
        // Exponential easing makes the turn independent of step length: sharpness 15 and dt 0.02
        // cover 1 - exp(-0.3), about 26% of the remaining angle.
        const float k = 1.f - std::exp(-cc.turnSharpness_ * dt);
        t.SetRotation(glm::slerp(t.rotation(), target, k));
    }
    // Taken from the corrected offset, so walking straight into a wall reports about zero. Needs
    // dt above zero.
    cc.velocity_ = engine::Flat(offset) / dt;
    if (slot >= 0) {
        ColliderRec& r = colliders[static_cast<size_t>(slot)];
        // The flag is set only while Sync runs, marking this change as the controller's own move.
        r.controllerMove = true;
        Sync(slot);
        r.controllerMove = false;
        if (r.body >= 0) SyncBody(r.body);
    }
}

}  // namespace physics
