// The base of skills that fire bursts on a cooldown: a burst is a routine of shots a delay
// apart, its count read anew before every shot; the cooldown starts only once a burst has ended.
#pragma once

#include "engine/Routine.h"

#include "Scripts/Skills/Periodical.h"

namespace Skills {

class BurstPeriodical : public Periodical {
public:
    using InjectBase = Periodical;

    // Starts a burst when none runs; true once it has ended, so the cooldown starts then.
    bool ActivateSkill() final;

    bool bursting() const { return _hasBurst && !_isOnColdown; }

protected:
    virtual int BurstCount() const = 0;
    virtual float BurstDelay() const = 0;
    virtual void FireShot() = 0;

private:
    engine::Routine SpawnBulletsRoutine();

    engine::RoutineHandle _shootRoutine;
    bool _hasBurst = false;
    bool _isOnColdown = false;
};

}  // namespace Skills
