// Streams on the engine's clocks: one-shot timers and intervals on game or real time, every
// rendered frame, every physics step. Driven by the running engine's Timers and PhysicsStep hooks.
//
// Timing rules: nothing fires in the frame it was subscribed in. Game-time timers stand still at
// time scale 0 and keep their remaining time; real-time ones do not. An interval fires at most
// once per frame (its next due time is one period after the last, or one period from now when it
// fell behind). Timers and frame streams fire together, in subscription order, in the Timers phase
// (after routines, before tweens); step streams fire in each physics step after the components'
// own step callbacks. Subscribe with a live engine runtime.
#pragma once

#include "rx/Observable.h"

namespace rx {

enum class Clock { Game, Real };

// Fires once `seconds` from now, then completes.
Observable<Unit> Timer(float seconds, Clock clock = Clock::Game);
// Fires every `period`, the first time one period from now. Never completes.
Observable<Unit> Interval(float period, Clock clock = Clock::Game);
// Every rendered frame, whatever the time scale.
Observable<Unit> EveryFrame();
// Every physics step (none while the time scale is 0).
Observable<Unit> EveryPhysicsStep();

}  // namespace rx
