// The base of skills that fire on a cooldown: a routine tries to fire, retries at the end of
// every frame until it can, then counts the cooldown down in game time and tries again.
#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "rx/ReactiveProperty.h"

#include "Scripts/Skills/Skill.h"

namespace Skills {

class Periodical : public Skill {
public:
    using InjectBase = Skill;

    // 0 before the first firing, rising to 1 as the cooldown runs out; the heads-up display shows it.
    rx::ReactiveProperty<float> CooldownProgress{0.f};
    // Seconds from a firing to the next attempt, from the level and the hero's Cooldown statistic.
    float Cooldown = 0.f;

    // Subclasses call this first, before their own subscriptions: the first attempt to fire
    // runs inside it, with the values the template holds.
    void Activate() override;
    void Deactivate() override;

    // Fires now and returns true, or returns false when it cannot yet (it is asked again at
    // the end of the next frame).
    virtual bool ActivateSkill() = 0;

protected:
    engine::RoutineHandle _skillActivator;

private:
    engine::Routine Activator();

    // A cooldown of 0 or less must not fire again in the frame it fired in.
    std::int64_t _firedFrame = -1;
};

}  // namespace Skills
