// How anything a boss skill throws, drops or swings hurts what it touches: the touched body's
// entity takes the damage with the hero's critical statistics applied, whoever the body is.
#pragma once

namespace engine {
class Component;
}

namespace Skills::BossSkills {

class BossSkillHit {
public:
    BossSkillHit() = delete;

    // `touched` is the other collider of a contact. False when it belongs to no body with an
    // entity (nothing happens then).
    static bool Deal(engine::Component& touched, float damage);
};

}  // namespace Skills::BossSkills
