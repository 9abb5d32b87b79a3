// An effect that ends by itself a time after it starts (or, when told no time, only when
// stopped), raising its end once whoever stops it.
#include "Scripts/Skills/TimedEffect.h"

namespace Skills {

void TimedEffect::StopAfter(float seconds) { StartRoutine(StopLater(seconds)); }

engine::Routine TimedEffect::StopLater(float seconds) {
    co_await engine::WaitSeconds(seconds);
    StopEffect();
}

bool TimedEffect::End() {
    if (_ended) return false;
    _ended = true;
    EffectEnd.Invoke();
    return true;
}

}  // namespace Skills
