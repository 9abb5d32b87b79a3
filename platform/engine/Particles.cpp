/*
 * Tracks the clock of a particle system rather than its particles. Play starts the clock, Stop
 * records when emission ended, and OnFrame calls Finish once the last particle's lifetime is over.
 * Finish then runs the stop action.
 */
#include "engine/Particles.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Every particle system below `t` (not `t` itself) on an active object.
template <class Fn>
void ForEachBelow(Transform& t, Fn&& fn) {
    for (Transform* child : t.children()) {
        SceneObject& o = child->object();
        // An inactive object hides its whole subtree, so the walk does not descend into it.
        if (!o.activeInHierarchy()) continue;
        for (auto& c : o.components())
            if (auto* s = dynamic_cast<ParticleSystem*>(c.get())) fn(*s);
        ForEachBelow(*child, fn);
    }
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    playing_ = alive_ = true;
    time_ = 0;
    currentColor_ = startColor.twoColors ? glm::mix(startColor.min, startColor.max, Random::Shared().Value())
                                         : startColor.min;
    // The walk already reaches every depth, so each system is told not to recurse; otherwise deep
    // ones would restart repeatedly.
    if (withChildren) ForEachBelow(transform(), [](ParticleSystem& s) { s.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // Only the first Stop records a time. A non-looping system emits no later than `duration`:
    // with duration 5, stopping at 7 records 5.
    if (playing_) stoppedAt_ = looping ? time_ : std::min(time_, duration);
    playing_ = false;
    if (withChildren) ForEachBelow(transform(), [clear](ParticleSystem& s) { s.Stop(false, clear); });
    // The alive_ test keeps the stop action from running again on a finished system.
    if (clear && alive_) Finish();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnFrame() {
    if (!alive_) return;
    time_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // -1 means no end. Stopped at 3 with startLifetime 5, the system finishes at 8.
    const float end = playing_ ? (looping ? -1 : duration + startLifetime) : stoppedAt_ + startLifetime;
    if (end >= 0 && time_ >= end) Finish();
}

void ParticleSystem::Finish() {
    alive_ = false;
    playing_ = false;
    switch (stopAction) {
        case StopAction::Disable: object().SetActive(false); break;
        case StopAction::Destroy: object().scene().Destroy(object()); break;
        case StopAction::None: break;
    }
}

void ParticleSystem::VisitFields(FieldReader& f) {
    f("duration", duration)("startLifetime", startLifetime)("looping", looping)("playOnEnable", playOnEnable)(
        "unscaledTime", unscaledTime)("startColor", startColor)("stopAction", stopAction);
    if (duration < 0 || startLifetime < 0) f.Fail("duration", "durations must not be negative");
    // The enum is checked as a number because field data could hold a value outside its three
    // cases.
    if (static_cast<int>(stopAction) < 0 || static_cast<int>(stopAction) > 2)
        f.Fail("stopAction", "expected 0 (none), 1 (disable) or 2 (destroy)");
}

}  // namespace engine
