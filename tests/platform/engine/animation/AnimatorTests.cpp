/*
 * Runs animator state graphs with known clip lengths and event times, and checks which state is
 * current and which events arrive, in what order and when. Graphs are built in code and prepared
 * with Resolve, or read from JSON templates; an Animator then advances either through
 * runtime.Frame or by a direct Step. Listener sits on the same object and records the events the
 * animator raises. The recurring graph is EnemyGraph, where a trigger starts an attack that
 * returns to Idle by itself, so a finished attack leaves exactly two events behind.
 */
#include <gtest/gtest.h>

#include "support/TempAssets.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;

// Writes down each event with the game time it arrived at.
struct Listener : engine::Component {
    std::vector<std::pair<std::string, double>> events;
    // Optional hook that lets a test react from inside an event.
    std::function<void(std::string_view)> onEvent;
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(std::string(name), engine::Time::Now());
        // Called last because the hook may destroy this component. The event is already recorded
        // by then, and no member is touched afterwards.
        if (onEvent) onEvent(name);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.first);
        return out;
    }
};

// Builds a transition with a single condition. The threshold matters for the numeric modes used
// here ("greater", "less", "equals"); the trigger and "true" conditions leave it at 0.
AnimatorTransition On(const std::string& to, const std::string& parameter, const std::string& mode = "trigger",
                      float threshold = 0) {
    AnimatorTransition t;
    t.to = to;
    t.conditions.push_back({parameter, mode, threshold});
    return t;
}

// Carries no condition, so reaching the end of the clip is enough to take it.
AnimatorTransition AtEnd(const std::string& to) {
    AnimatorTransition t;
    t.to = to;
    t.hasExitTime = true;
    return t;
}

// Idle (looping, no events) --Attack--> Attack (0.8 s: DealDamage at 0.4, AttackEnded at 0.8) --end--> Idle.
AnimatorController EnemyGraph() {
    AnimatorController g;
    AnimatorState idle{.name = "Idle", .length = 1, .loop = true};
    // The first "Attack" names the target state, the second the trigger parameter.
    idle.transitions.push_back(On("Attack", "Attack"));
    AnimatorState attack{.name = "Attack", .length = 0.8f};
    attack.events = {{0.8f, "AttackEnded"}, {0.4f, "DealDamage"}};  // any order; sorted at load
    attack.transitions.push_back(AtEnd("Idle"));
    // The states are copied into the graph here, so their events and transitions must be complete
    // before this line.
    g.states = {idle, attack};
    // Resolve returns a description of the problem, or an empty string for a valid graph. EXPECT
    // is used because ASSERT cannot appear in a function that returns a value.
    EXPECT_EQ(g.Resolve(), "");
    return g;
}

class AnimatorTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    AnimatorController graph = EnemyGraph();
    engine::SceneObject& enemy = engine::CreateObject("Enemy");
    Animator& animator = enemy.AddComponent<Animator>();
    Listener& listener = enemy.AddComponent<Listener>();

    AnimatorTest() {
        // The animator is handed a pointer, which is why the graph is a member of the fixture and
        // not a temporary.
        animator.SetController(&graph);
        // A frame of zero length lets the components start without moving clip time, so tests
        // begin at time 0 in Idle.
        runtime.Frame(0.f);  // starts
    }
    void Run(int frames, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) runtime.Frame(dt);
    }
};

TEST_F(AnimatorTest, ClipEventsFireAtTheirTimesAndTheClipReturnsToIdle) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.SetTrigger("Attack");
    const double start = engine::Time::Now();
    // Forty frames of 0.05 s are 2 s, enough for the 0.8 s attack and the return to Idle. A
    // trigger that was not consumed would start a second attack within that time.
    Run(40);
    ASSERT_EQ(listener.names(), (std::vector<std::string>{"DealDamage", "AttackEnded"}));
    // The transition happens in the first frame after the trigger; the clip runs from that frame.
    EXPECT_NEAR(listener.events[0].second - start, 0.05 + 0.4 - 0.05, 0.051);
    // The events lie 0.8 - 0.4 = 0.4 s apart in the clip, which is eight whole frames.
    EXPECT_NEAR(listener.events[1].second - listener.events[0].second, 0.4, 1e-4);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));  // consumed by the transition
}

TEST_F(AnimatorTest, SpeedScalesTheTimelineAndZeroFreezesIt) {
    struct Case {
        float speed;
        int framesToEnd;  // frames of 0.05 s until AttackEnded
    };
    // The frame count is 0.8 / (0.05 * speed): 16 at normal speed, 8 at double and 32 at half.
    for (const Case& c : {Case{1, 16}, Case{2, 8}, Case{0.5f, 32}}) {
        // Brings the animator back to Idle, the state that listens for the trigger, whatever the
        // previous case left behind.
        animator.Play("Idle");
        listener.events.clear();
        animator.SetSpeed(c.speed);
        animator.SetTrigger("Attack");
        int frames = 0;
        // The limit of 100 frames turns a missing event into a failed comparison instead of an
        // endless loop.
        while (listener.events.size() < 2 && frames < 100) {
            runtime.Frame(0.05f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd) << c.speed;
    }
    animator.Play("Attack");
    listener.events.clear();
    // Set right after Play, so the clip is frozen at its very start and stateTime can be compared
    // with exactly 0.
    animator.SetSpeed(0);
    Run(100);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(animator.stateTime(), 0);
    animator.SetSpeed(1);
    // Sixteen frames of 0.05 s cover the full 0.8 s, so the clip continues from where it was
    // frozen and loses nothing.
    Run(16);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"DealDamage", "AttackEnded"}));
}

TEST_F(AnimatorTest, GameTimeStopsClipsUnlessTheyRunOnRealTime) {
    engine::Time::SetScale(0);
    animator.Play("Attack");
    Run(20);
    EXPECT_TRUE(listener.events.empty());
    animator.SetUnscaledTime(true);
    // Twenty frames make 1 s of real time, longer than the clip, so both events arrive although
    // the game is still stopped.
    Run(20);
    EXPECT_EQ(listener.names().size(), 2u);
}

TEST_F(AnimatorTest, AResetTriggerIsNeverTakenAndAnUnusedOneWaits) {
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    Run(20);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(animator.currentState(), "Idle");
    // No transition listens to "Close": it stays set until reset, and counts.
    animator.SetTrigger("Close");
    animator.SetTrigger("Close");
    Run(5);
    EXPECT_TRUE(animator.IsTriggerSet("Close"));
    EXPECT_EQ(animator.TriggerCount("Close"), 2);
    animator.ResetTrigger("Close");
    EXPECT_FALSE(animator.IsTriggerSet("Close"));
    // The count records how often the trigger was set. Resetting clears the pending trigger but
    // not this number.
    EXPECT_EQ(animator.TriggerCount("Close"), 2);
}

TEST_F(AnimatorTest, ATriggerSetMidClipWaitsForTheStateThatUsesIt) {
    animator.SetTrigger("Attack");
    // Four frames of 0.05 s stay well short of the first event at 0.4 s.
    Run(4);  // into the attack
    animator.SetTrigger("Attack");  // Attack has no transition on it; Idle will take it
    // These 2 s hold the rest of the first attack and a complete second one. The pending trigger
    // is used up by the second, so there is no third.
    Run(40);
    EXPECT_EQ(listener.names(),
              (std::vector<std::string>{"DealDamage", "AttackEnded", "DealDamage", "AttackEnded"}));
}

TEST(AnimatorLoop, ALoopingClipRaisesItsEventsOncePerCycleEvenInLongSteps) {
    engine::Runtime runtime;
    AnimatorController g;
    AnimatorState walk{.name = "Walk", .length = 1, .loop = true};
    walk.events = {{0, "StepLeft"}, {0.5f, "StepRight"}};
    g.states = {walk};
    ASSERT_EQ(g.Resolve(), "");
    auto& o = engine::CreateObject("o");
    auto& a = o.AddComponent<Animator>();
    auto& l = o.AddComponent<Listener>();
    a.SetController(&g);
    a.Step(0.25f);  // the event at 0 fires on entry
    a.Step(0.25f);  // exactly onto 0.5
    a.Step(0.5f);   // exactly onto the end: the next cycle's 0
    // This step goes from 1.0 to 3.25 and crosses 1.5, 2, 2.5 and 3, so it must raise right, left,
    // right, left in time order and not merge the repeats.
    a.Step(2.25f);  // two more cycles and a bit
    EXPECT_EQ(l.names(), (std::vector<std::string>{"StepLeft", "StepRight", "StepLeft", "StepRight", "StepLeft",
                                                   "StepRight", "StepLeft"}));
    // Whole cycles stay in the value: 3.25 means three finished loops and a quarter of the fourth.
    EXPECT_NEAR(a.normalizedTime(), 3.25f, 1e-5f);
}

TEST(AnimatorConditions, AnyStateBoolsAndNumbersDriveTransitions) {
    engine::Runtime runtime;
    AnimatorController g;
    g.states = {AnimatorState{.name = "Idle", .loop = true}, AnimatorState{.name = "Run", .loop = true},
                AnimatorState{.name = "Death"}, AnimatorState{.name = "Stunned", .loop = true}};
    g.states[0].transitions.push_back(On("Run", "Speed", "greater", 0.5f));
    g.states[1].transitions.push_back(On("Idle", "Speed", "less", 0.5f));
    g.states[0].transitions.push_back(On("Stunned", "Stun", "equals", 2));
    // Applies from whichever state is current, so Death needs no transition of its own in each
    // state.
    g.anyState.push_back(On("Death", "IsDead", "true"));
    ASSERT_EQ(g.Resolve(), "");
    auto& a = engine::CreateObject("o").AddComponent<Animator>();
    a.SetController(&g);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* state;
    };
    // The rows build on each other, because one animator keeps its state and parameters
    // throughout. Speed is still 0.2 during the stun rows, so Idle has no reason to go to Run, and
    // Stun = 1 misses the "equals" threshold of 2.
    const std::vector<Step> steps = {
        {"fast", [&] { a.SetFloat("Speed", 1); }, "Run"},
        {"slow", [&] { a.SetFloat("Speed", 0.2f); }, "Idle"},
        {"stun 1", [&] { a.SetInteger("Stun", 1); }, "Idle"},
        {"stun 2", [&] { a.SetInteger("Stun", 2); }, "Stunned"},
        {"dead", [&] { a.SetBool("IsDead", true); }, "Death"},
        {"still dead", [] {}, "Death"},  // no re-entry into itself
    };
    for (auto& s : steps) {
        s.act();
        a.Step(0.1f);
        EXPECT_EQ(a.currentState(), s.state) << s.what;
    }
    EXPECT_LT(a.normalizedTime(), 0.25f) << "Death was re-entered";
}

TEST(AnimatorParameters, ADampedFloatClosesMostOfTheGapInItsDampTime) {
    engine::Runtime runtime;
    auto& a = engine::CreateObject("o").AddComponent<Animator>();
    // The arguments are target, damp time and elapsed time. Ten calls of 0.01 s add up to the damp
    // time of 0.1 s, which closes 1 - 1/e of the gap: from 0 towards 3 that is about 1.896.
    for (int i = 0; i < 10; ++i) a.SetFloat("Speed", 3, 0.1f, 0.01f);
    EXPECT_NEAR(a.GetFloat("Speed"), 3 * (1 - std::exp(-1.f)), 1e-4f);
    a.SetFloat("Speed", 3, 0.1f, 0);  // no time: no move
    EXPECT_NEAR(a.GetFloat("Speed"), 3 * (1 - std::exp(-1.f)), 1e-4f);
    a.SetFloat("Speed", 5, 0, 0.01f);  // no damping: at once
    EXPECT_EQ(a.GetFloat("Speed"), 5);
    // Parameters that were never set read as 0 or false and do not throw.
    EXPECT_EQ(a.GetFloat("Unknown"), 0);
    EXPECT_FALSE(a.GetBool("Unknown"));
}

TEST_F(AnimatorTest, SwitchingTheObjectOffAndOnStartsOverFromTheDefaultState) {
    animator.SetTrigger("Attack");
    Run(4);
    EXPECT_EQ(animator.currentState(), "Attack");
    // Left pending on purpose, to show that switching the object off and on clears triggers as
    // well as the state.
    animator.SetTrigger("Attack");
    enemy.SetActive(false);
    enemy.SetActive(true);
    // Checked without a frame in between, so the return to the default state happens during the
    // activation itself.
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    // A trigger set as the object comes back (from another component's enable) is kept.
    animator.SetTrigger("Attack");
    Run(1);
    EXPECT_EQ(animator.currentState(), "Attack");
}

TEST_F(AnimatorTest, HandlersMayChangeStateOrDestroyTheObjectDuringAnEvent) {
    listener.onEvent = [&](std::string_view name) {
        if (name == "DealDamage") animator.Play("Idle");  // the rest of the clip is skipped
    };
    animator.Play("Attack");
    // One step of 1 s would cover both events. Play in the handler abandons the old clip, so
    // AttackEnded must not follow from the same step.
    animator.Step(1.f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"DealDamage"}));
    EXPECT_EQ(animator.currentState(), "Idle");

    int destroyedAt = 0;
    listener.onEvent = [&](std::string_view) {
        ++destroyedAt;
        // Frees the object while the animator's Step is still on the stack. The enemy, animator
        // and listener references dangle from here on, which is why the checks afterwards use only
        // the local counter and a lookup by name.
        engine::DestroyImmediate(enemy);
    };
    animator.Play("Attack");
    animator.Step(1.f);  // must not touch the freed animator
    EXPECT_EQ(destroyedAt, 1);
    EXPECT_EQ(runtime.scene().FindByName("Enemy"), nullptr);
}

TEST_F(AnimatorTest, EventsReachEveryLiveComponentOfTheObjectOnly) {
    auto& second = enemy.AddComponent<Listener>();
    auto& off = enemy.AddComponent<Listener>();
    off.SetEnabled(false);
    auto& child = engine::CreateObject("Child", &enemy.transform()).AddComponent<Listener>();
    // Delivered inside the call, so no frame is needed. The disabled listener and the one on the
    // child object must stay empty.
    animator.RaiseEvent("HitEnd");
    EXPECT_EQ(listener.names(), std::vector<std::string>{"HitEnd"});
    EXPECT_EQ(second.names(), std::vector<std::string>{"HitEnd"});
    EXPECT_TRUE(off.events.empty());
    EXPECT_TRUE(child.events.empty());
}

class AnimatorAssets : public testsupport::TempAssets {
protected:
    // Runs once for every runtime built in these tests, so the registration has to bear being
    // repeated. The base call is qualified because this function hides it, and an unqualified call
    // would recurse.
    engine::RuntimeOptions Options() {
        engine::ui::RegisterUiComponents();
        return TempAssets::Options();
    }
};

TEST_F(AnimatorAssets, TemplatesNameASharedControllerOrCarryTheirOwnGraph) {
    // The condition gives no mode, so it relies on the default, which has to respond to SetTrigger
    // below.
    Write("Anim/Chest", R"({ "defaultState": "Closed",
        "states": [ { "name": "Closed", "loop": true, "transitions": [ { "to": "Open", "conditions": [ { "parameter": "Open" } ] } ] },
                    { "name": "Open", "length": 2, "events": [ { "time": 0.5, "name": "StartRoll" }, { "time": 1.5, "name": "StopRoll" } ] } ] })");
    Write("Chest", R"({ "name": "Chest", "components": [ { "type": "Animator", "controller": "Anim/Chest", "unscaledTime": true } ] })");
    // Has no controller and no defaultState. Its only state is expected to become the current one.
    Write("Panel", R"({ "name": "Panel", "components": [ { "type": "Animator", "speed": 2,
        "states": [ { "name": "Shown", "length": 0.3 } ] } ] })");
    engine::Runtime runtime(Options());
    auto& chest = runtime.resources().Instantiate("Chest");
    // Added after instantiation, which loses nothing because the initial state Closed has no
    // events.
    auto& listener = chest.AddComponent<Listener>();
    auto* animator = chest.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Closed");
    engine::Time::SetScale(0);  // the chest opens while the game is stopped
    animator->SetTrigger("Open");
    // A hundred frames of 0.02 s are 2 s of real time, past the last event at 1.5 s. Game time
    // stands still, so it is the template's unscaledTime that moves the clip.
    for (int i = 0; i < 100; ++i) runtime.Frame(0.02f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"StartRoll", "StopRoll"}));

    auto* panel = runtime.resources().Instantiate("Panel").GetComponent<Animator>();
    EXPECT_EQ(panel->currentState(), "Shown");
    EXPECT_EQ(panel->speed(), 2);
    // The same address shows that the template uses the shared asset and did not make a copy of
    // it.
    EXPECT_EQ(&runtime.resources().Load<AnimatorController>("Anim/Chest"), chest.GetComponent<Animator>()->controller());
}

TEST_F(AnimatorAssets, ABrokenGraphIsALoadErrorNamingTheProblem) {
    struct Case {
        // Only the states array. The loop wraps it in a complete template before writing the file.
        const char* states;
        const char* mention;
    };
    for (const Case& c : {
             Case{R"([ { "name": "A", "transitions": [ { "to": "B" } ] } ])", "no state named \"B\""},
             Case{R"([ { "name": "A", "events": [ { "time": 2, "name": "Late" } ] } ])", "outside its clip"},
             Case{R"([ { "name": "A", "transitions": [ { "to": "A", "conditions": [ { "parameter": "x", "mode": "above" } ] } ] } ])",
                  "unknown condition mode"},
             Case{R"([ { "name": "A" }, { "name": "A" } ])", "two states"},
         }) {
        Write("Bad", std::string(R"({ "name": "Bad", "components": [ { "type": "Animator", "states": )") + c.states +
                         " } ] }");
        // Built anew for each graph, so a template read from the previous Bad file cannot be
        // reused.
        engine::Runtime runtime(Options());
        try {
            runtime.resources().Instantiate("Bad");
            // Reached only if the broken graph loaded without an exception.
            ADD_FAILURE() << c.states;
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
