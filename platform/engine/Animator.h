// Animation state machines as data: parameters, states whose clip timelines raise named events
// (delivered as OnAnimationEvent to the animated object), and transitions on parameter conditions.
//
// Authored on the component, or shared as a data asset named by "controller":
//   { "type": "Animator", "speed": 1, "defaultState": "Idle",
//     "states": [ { "name": "Idle", "length": 1, "loop": true,
//                   "transitions": [ { "to": "Attack", "conditions": [ { "parameter": "Attack" } ] } ] },
//                 { "name": "Attack", "length": 0.8,
//                   "events": [ { "time": 0.4, "name": "DealDamage" }, { "time": 0.8, "name": "AttackEnded" } ],
//                   "transitions": [ { "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] } ],
//     "anyState": [ { "to": "Death", "conditions": [ { "parameter": "Death" } ] } ] }
// Condition modes: "trigger" (the default; consumed by the transition), "true", "false",
// "greater", "less", "equals", "notEqual" (against "threshold").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

struct AnimationEventKey {
    float time = 0;  // clip seconds
    std::string name;
    void VisitFields(FieldReader& f) { f("time", time)("name", name); }
};

struct AnimatorCondition {
    enum class Kind { Trigger, True, False, Greater, Less, Equals, NotEqual };
    std::string parameter;
    std::string mode = "trigger";
    float threshold = 0;
    Kind kind = Kind::Trigger;  // resolved from mode
    int parameterIndex = -1;    // into the controller's parameter names
    void VisitFields(FieldReader& f) { f("parameter", parameter)("mode", mode)("threshold", threshold); }
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Waits until the source state reaches this normalised time (1 = the end of its clip).
    // A transition without conditions always waits for its exit time.
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;  // for "any state" transitions
    int target = -1;                   // resolved from `to`
    void VisitFields(FieldReader& f) {
        f("to", to)("conditions", conditions)("hasExitTime", hasExitTime)("exitTime", exitTime)(
            "canTransitionToSelf", canTransitionToSelf);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1;  // clip seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEventKey> events;
    std::vector<AnimatorTransition> transitions;
    void VisitFields(FieldReader& f) {
        f("name", name)("length", length)("loop", loop)("speed", speed)("events", events)("transitions",
                                                                                          transitions);
    }
};

// A state graph, as a data asset shared by many animators or inline on one.
struct AnimatorController {
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    // Filled by Resolve: parameter names the conditions use, and the default state's index.
    std::vector<std::string> parameters;
    int defaultIndex = -1;

    void VisitFields(FieldReader& f);
    // Checks the graph and resolves its names; returns the problem, empty when it is sound.
    std::string Resolve();
    int FindState(std::string_view name) const;
};

class Animator : public Component {
public:
    // Parameters are created on first use. A trigger stays set until a transition consumes it
    // or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // How often the trigger was set since the animator was made (whether consumed or not).
    int TriggerCount(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Moves toward `value`, covering most of the way in about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;

    // Playback rate; 0 freezes clips, events and transitions.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    // Plays on real time, so it runs while the game is paused.
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool v) { unscaledTime_ = v; }

    // Uses a shared graph (null: none); parameter values are kept by name.
    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return graph_; }
    // The current state's name, empty without a graph.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    float stateTime() const { return time_; }
    // Completed loops plus the share of the clip played.
    float normalizedTime() const;
    // Jumps to a state; an unknown name does nothing.
    void Play(std::string_view state, float normalizedTime = 0);

    // One step of `deltaSeconds` of animator time (speed already applied): a transition, then
    // the clip advances and its events fire. The frame callback calls it; tests may too.
    void Step(float deltaSeconds);
    // Raises a named event on every live component of the object, as a clip would.
    void RaiseEvent(std::string_view name);

    void OnFrame() override;
    void OnDisable() override;  // a re-enabled animator starts over from its default state
    void VisitFields(FieldReader& f) override;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool flag = false;
        int timesSet = 0;
    };
    Parameter& Param(std::string_view name);
    const Parameter* FindParam(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    bool Ready(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state);
    void EvaluateTransitions();
    void Advance(float delta);
    void Reset();

    AssetRef<AnimatorController> asset_;
    AnimatorController inline_;
    const AnimatorController* graph_ = nullptr;
    std::vector<Parameter> params_;  // the graph's parameters first, in its order
    float speed_ = 1;
    bool unscaledTime_ = false;
    int current_ = -1;
    float time_ = 0;
    int cycles_ = 0;
    bool entered_ = false;
    unsigned serial_ = 0;
};

}  // namespace engine
