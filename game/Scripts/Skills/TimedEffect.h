// An effect that ends by itself a time after it starts (or, when told no time, only when
// stopped), raising its end once whoever stops it.
#pragma once

#include "engine/Routine.h"

#include "Scripts/Skills/Effect.h"

namespace Skills {

class TimedEffect : public Effect {
public:
    bool ended() const { return _ended; }

protected:
    // StopEffect after `seconds` of game time.
    void StopAfter(float seconds);
    // Raises EffectEnd the first time; false afterwards.
    bool End();

private:
    engine::Routine StopLater(float seconds);

    bool _ended = false;
};

}  // namespace Skills
