/*
 * Checks a state graph as it is loaded, turning names into indices, then plays it on an Animator.
 * OnFrame scales the elapsed time and hands it to Step, which takes at most one transition and
 * then lets Advance move the clip and raise the events it passes. Conditions read params_ by the
 * indices Resolve gave out, so SetController must order the parameters to match the graph before a
 * step. Event handlers may call back into the animator, so Advance checks after each one whether
 * it may go on.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {
namespace {

bool KindOf(const std::string& mode, AnimatorCondition::Kind& kind) {
    using K = AnimatorCondition::Kind;
    static const std::pair<const char*, K> kModes[] = {{"trigger", K::Trigger}, {"true", K::True},
                                                       {"false", K::False},     {"greater", K::Greater},
                                                       {"less", K::Less},       {"equals", K::Equals},
                                                       {"notEqual", K::NotEqual}};
    for (auto& [name, k] : kModes)
        if (mode == name) {
            kind = k;
            return true;
        }
    return false;
}

const std::string kNoState;
// Clip seconds (and normalised time) of float drift forgiven when summed frame times meet an
// event or an exit time.
constexpr float kSlack = 1e-5f;

}  // namespace

void AnimatorController::VisitFields(FieldReader& f) {
    f("defaultState", defaultState)("states", states)("anyState", anyState);
    if (std::string problem = Resolve(); !problem.empty()) f.Fail("states", problem);
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string AnimatorController::Resolve() {
    parameters.clear();
    defaultIndex = -1;
    if (states.empty()) return anyState.empty() ? "" : "\"anyState\" transitions need states";
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& s = states[i];
        if (s.name.empty()) return "state " + std::to_string(i) + " has no name";
        if (FindState(s.name) != static_cast<int>(i)) return "two states are named \"" + s.name + "\"";
        if (!(s.length >= 0) || !(s.speed >= 0)) return "state \"" + s.name + "\" needs a length and speed of 0 or more";
        for (auto& e : s.events) {
            if (e.name.empty()) return "an event of state \"" + s.name + "\" has no name";
            if (!(e.time >= 0 && e.time <= s.length))
                return "event \"" + e.name + "\" of state \"" + s.name + "\" lies outside its clip";
        }
        // Advance stops at the first event past its range, so events must be in time order; the
        // stable sort keeps the authored order among equal times.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
    }
    auto resolve = [&](AnimatorTransition& t, const std::string& where) -> std::string {
        t.target = FindState(t.to);
        if (t.target < 0) return where + ": no state named \"" + t.to + "\"";
        // Without this, Ready would find nothing to wait for and leave the state on its first
        // step.
        if (t.conditions.empty()) t.hasExitTime = true;
        for (auto& c : t.conditions) {
            if (c.parameter.empty()) return where + ": a condition names no parameter";
            if (!KindOf(c.mode, c.kind)) return where + ": unknown condition mode \"" + c.mode + "\"";
            auto it = std::find(parameters.begin(), parameters.end(), c.parameter);
            // Taken before push_back, which may invalidate the iterator; for a new name the index
            // is the old size, just where the name is then stored.
            c.parameterIndex = static_cast<int>(it - parameters.begin());
            if (it == parameters.end()) parameters.push_back(c.parameter);
        }
        return {};
    };
    for (auto& s : states)
        for (auto& t : s.transitions)
            if (auto p = resolve(t, "a transition of \"" + s.name + "\""); !p.empty()) return p;
    for (auto& t : anyState)
        if (auto p = resolve(t, "an \"anyState\" transition"); !p.empty()) return p;
    defaultIndex = defaultState.empty() ? 0 : FindState(defaultState);
    if (defaultIndex < 0) return "no state named \"" + defaultState + "\" for the default";
    return {};
}

// Parameters.

Animator::Parameter& Animator::Param(std::string_view name) {
    for (auto& p : params_)
        if (p.name == name) return p;
    params_.push_back({std::string(name)});
    return params_.back();
}

const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& p = Param(name);
    p.flag = true;
    ++p.timesSet;
}
void Animator::ResetTrigger(std::string_view name) { Param(name).flag = false; }
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->flag;
}
int Animator::TriggerCount(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->timesSet : 0;
}
void Animator::SetBool(std::string_view name, bool value) { Param(name).flag = value; }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->flag;
}
// Integers share the float that SetFloat writes: whole numbers are exact up to 16777216, and a
// float of 2.7 reads back as 2.
void Animator::SetInteger(std::string_view name, int value) { Param(name).value = static_cast<float>(value); }
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view name, float value) { Param(name).value = value; }
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Parameter& p = Param(name);
    // The gap shrinks by exp(-deltaTime / dampTime): from 0 toward 10 with both at 0.2, the value
    // becomes 10 - 10 * 0.368 = 6.32. Splitting that time into shorter frames gives the same
    // result, apart from rounding.
    if (dampTime <= 0) p.value = value;
    else if (deltaTime > 0) p.value = value + (p.value - value) * std::exp(-deltaTime / dampTime);
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->value : 0;
}

// Graph.

void Animator::SetController(const AnimatorController* controller) {
    graph_ = controller && !controller->states.empty() ? controller : nullptr;
    // The graph's parameters come first, in its order, so conditions index them directly.
    if (graph_) {
        // With params_ {Speed, Attack} and a graph using {Attack, Death}, the result is {Attack,
        // Death, Speed}: Attack and Speed keep their values and Death starts at zero.
        std::vector<Parameter> ordered;
        ordered.reserve(graph_->parameters.size() + params_.size());
        for (auto& name : graph_->parameters) {
            auto it = std::find_if(params_.begin(), params_.end(), [&](const Parameter& p) { return p.name == name; });
            if (it != params_.end()) {
                ordered.push_back(std::move(*it));
                params_.erase(it);
            } else {
                ordered.push_back({name});
            }
        }
        for (auto& p : params_) ordered.push_back(std::move(p));
        params_ = std::move(ordered);
    }
    Enter(graph_ ? graph_->defaultIndex : -1);
}

const std::string& Animator::currentState() const {
    return graph_ && current_ >= 0 ? graph_->states[static_cast<size_t>(current_)].name : kNoState;
}

float Animator::normalizedTime() const {
    if (!graph_ || current_ < 0) return 0;
    const AnimatorState& s = graph_->states[static_cast<size_t>(current_)];
    // A clip without length counts as finished, so an exit time of 1 is met at once and nothing
    // divides by zero.
    if (s.length <= 0) return 1;
    return static_cast<float>(cycles_) + time_ / s.length;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!graph_) return;
    const int index = graph_->FindState(state);
    if (index < 0) return;
    Enter(index);
    const AnimatorState& s = graph_->states[static_cast<size_t>(index)];
    // Enter has set the time to 0, so the start point is stored after it. At 0.5 of a 0.8 second
    // clip, play begins at 0.4; earlier events do not fire, while one at 0.4 is still due.
    time_ = std::clamp(normalizedTime, 0.f, 1.f) * s.length;
}

// serial_ also rises when a state re-enters itself, which lets Advance notice a switch that
// comparing current_ would miss. entered_ makes the first advance include an event right at the
// starting time.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    cycles_ = 0;
    entered_ = true;
    ++serial_;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Parameter& p = params_[static_cast<size_t>(c.parameterIndex)];
    using K = AnimatorCondition::Kind;
    switch (c.kind) {
        case K::Trigger:
        case K::True: return p.flag;
        case K::False: return !p.flag;
        case K::Greater: return p.value > c.threshold;
        case K::Less: return p.value < c.threshold;
        case K::Equals: return p.value == c.threshold;
        case K::NotEqual: return p.value != c.threshold;
    }
    return false;
}

bool Animator::Ready(const AnimatorTransition& t) const {
    // normalizedTime counts whole loops, so an exit time of 1 in a looping state is met after the
    // first cycle and stays met.
    if (t.hasExitTime && normalizedTime() + kSlack < t.exitTime) return false;
    for (auto& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

void Animator::Take(const AnimatorTransition& t) {
    // Only triggers are used up; bools and numbers keep their values, so the same condition may
    // hold again on the next step.
    for (auto& c : t.conditions)
        if (c.kind == AnimatorCondition::Kind::Trigger) params_[static_cast<size_t>(c.parameterIndex)].flag = false;
    Enter(t.target);
}

void Animator::EvaluateTransitions() {
    for (auto& t : graph_->anyState) {
        // Without this skip, a bool condition that stays true would restart the state on each
        // step.
        if (t.target == current_ && !t.canTransitionToSelf) continue;
        if (Ready(t)) return Take(t);
    }
    if (current_ < 0) return;
    for (auto& t : graph_->states[static_cast<size_t>(current_)].transitions)
        if (Ready(t)) return Take(t);
}

void Animator::Step(float deltaSeconds) {
    if (!graph_ || current_ < 0 || !(deltaSeconds > 0)) return;
    EvaluateTransitions();
    // The transition may have changed current_, so the speed is that of the new state, which
    // receives the whole step.
    Advance(deltaSeconds * graph_->states[static_cast<size_t>(current_)].speed);
}

void Animator::Advance(float delta) {
    if (!(delta > 0)) return;
    const AnimatorState& s = graph_->states[static_cast<size_t>(current_)];
    Handle<Animator> self(this);
    const unsigned serial = serial_;
    // Fires the events in (from, to], or [from, to] on the first step in a state, with a little
    // slack so that summed frame times landing a hair short of an event still reach it. Returns
    // false when a handler switched the state, stopped the animator or destroyed it.
    auto fire = [&](float from, float to, bool inclusive) {
        // The slack shifts both ends alike, so an event does not fire twice: a step ending at
        // 0.399995 fires an event at 0.4, and the next step skips events up to 0.400005.
        const float low = inclusive ? from - kSlack : from + kSlack;
        for (auto& e : s.events) {
            if (e.time > to + kSlack) break;
            if (e.time <= low) continue;
            time_ = e.time;
            RaiseEvent(e.name);
            if (!self || !IsActiveAndEnabled() || serial_ != serial) return false;
        }
        return true;
    };
    bool inclusive = entered_;
    // Cleared before a handler can run; a Play inside one sets it again for the next step, and
    // clearing it later would lose that.
    entered_ = false;
    // A looping clip of no length also ends here, since its cycles could never use up the step.
    if (!s.loop || s.length <= 0) {
        const float end = std::min(time_ + delta, s.length);
        if (!fire(time_, end, inclusive)) return;
        time_ = end;
        return;
    }
    // Looping: the end of one cycle is the start of the next; events at 0 fire every cycle.
    float from = time_;
    float remaining = delta;
    // With length 1, from 0.9 and 0.3 to go, to is 1.2: the first pass fires up to 1 and leaves
    // 0.2, the second fires from 0 through 0.2 and stops there, with cycles_ one higher.
    for (int guard = 0; guard < 64; ++guard) {
        const float to = from + remaining;
        if (!fire(from, std::min(to, s.length), inclusive)) return;
        if (to < s.length - kSlack) {
            time_ = to;
            return;
        }
        // to may fall short of the end by up to the slack, which would make this negative.
        remaining = std::max(to - s.length, 0.f);
        from = 0;
        inclusive = true;
        ++cycles_;
        time_ = 0;
    }
    time_ = std::fmod(remaining, s.length);  // a huge step: the cycles beyond the guard are skipped
}

void Animator::RaiseEvent(std::string_view name) {
    // Handlers may destroy things; stop once the animator or its object is gone.
    Handle<Animator> self(this);
    Handle<SceneObject> owner(&object());
    for (size_t i = 0;; ++i) {
        SceneObject* o = owner.get();
        if (!o || !self || i >= o->components().size()) return;
        Component* c = o->components()[i].get();
        if (c->IsActiveAndEnabled()) c->OnAnimationEvent(name);
    }
}

void Animator::OnFrame() {
    if (speed_ <= 0) return;
    Step((unscaledTime_ ? Time::UnscaledDelta() : Time::Delta()) * speed_);
}

void Animator::Reset() {
    // timesSet is left alone, so TriggerCount goes on counting across a disable.
    for (auto& p : params_) {
        p.value = 0;
        p.flag = false;
    }
    Enter(graph_ ? graph_->defaultIndex : -1);
}

void Animator::OnDisable() { Reset(); }

void Animator::VisitFields(FieldReader& f) {
    f("controller", asset_)("speed", speed_)("unscaledTime", unscaledTime_);
    // This also resolves the inline graph, so it must run before SetController reads the parameter
    // names and default index.
    inline_.VisitFields(f);
    if (asset_ && !inline_.states.empty()) f.Fail("states", "set either a controller or states, not both");
    if (speed_ < 0) f.Fail("speed", "must not be negative");
    SetController(asset_ ? asset_.asset : &inline_);
}

}  // namespace engine
