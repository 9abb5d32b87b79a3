// An effect that lasts a set time on one enemy: its particles play meanwhile, and it stops by
// itself when the time is up (or earlier, when the holder replaces it).
#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Skills/Effect.h"

namespace engine {
class ParticleSystem;
}

namespace Skills {

class TimedEffect : public Effect {
public:
    void StartEffect() final;
    void StopEffect() final;

    float duration() const { return _duration; }
    bool ended() const { return _ended; }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    void SetDuration(float seconds) { _duration = seconds; }
    // What the effect does to the enemy as it starts.
    virtual void OnStarted() {}

private:
    engine::Routine StopLater();

    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::Handle<engine::ParticleSystem> _particleSystem1;
    float _duration = 0.f;
    bool _ended = false;
};

}  // namespace Skills
