// How anything a boss skill throws, drops or swings hurts what it touches: the touched body's
// entity takes the damage with the hero's critical statistics applied, whoever the body is.
#pragma once

namespace engine {
class Component;
}
namespace Enemy {
class EntityHolder;
}

namespace Skills::BossSkills {

class BossSkillHit {
public:
    BossSkillHit() = delete;

    // `touched` is the other collider of a contact. False when it belongs to no body with an
    // entity (nothing happens then).
    static bool Deal(engine::Component& touched, float damage);
    // The body behind `touched`, when it has an entity (what a lingering hazard remembers).
    static Enemy::EntityHolder* HolderOf(engine::Component& touched);
    static void Deal(const Enemy::EntityHolder& holder, float damage);
};

}  // namespace Skills::BossSkills
