// The rage passive: the more hit points the hero has lost, the stronger its attack, and the
// deeper its rage tint.
#pragma once

#include "engine/Handle.h"

#include "Scripts/Skills/Skill.h"

namespace Player {
class PlayerBlinker;
}

namespace Skills::Passive {

class Rage final : public Skill {
public:
    using InjectBase = Skill;

    // Follows the hit points while the skill's object stays enabled.
    void Activate() override;
    void InternalUpgrade() override { UpdateRageValue(); }
    void Deactivate() override {}

    // Takes the present boost back out of the upgradable attack strength and puts in the one
    // for the present hit points, so exactly one boost is ever in it.
    void UpdateRageValue();

    float boostPercentage() const { return _boostPercentage; }

private:
    float _boostPercentage = 0.f;
    engine::Handle<Player::PlayerBlinker> _highlight;
};

}  // namespace Skills::Passive
