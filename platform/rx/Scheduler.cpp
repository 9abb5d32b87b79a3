/*
 * Turns the runtime's Timers and PhysicsStep phases into streams of Unit. Building a stream
 * registers nothing; each subscription asks for the current runtime, adds a node to that runtime's
 * Scheduler and returns it as the Disposable. The Timers hook walks the timer and frame entries,
 * the PhysicsStep hook a separate list of step observers.
 */
#include "rx/Scheduler.h"

#include <cstdint>

#include "engine/Runtime.h"
#include "rx/ObserverList.h"

namespace rx {
namespace {

// Sums of float frame deltas fall a hair short of round due times.
constexpr double kTolerance = 1e-6;

enum class Kind { Once, Repeat, Frame };

struct Entry {
    Observer<Unit> observer;
    Kind kind = Kind::Frame;
    Clock clock = Clock::Game;
    double due = 0;
    double period = 0;
    std::int64_t subscribedFrame = 0;
};

using EntryList = detail::ObserverList<Entry>;
using StepList = detail::ObserverList<Observer<Unit>>;

// Per-runtime state; the hooks are added on first use and go with the runtime.
struct Scheduler {
    std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
    std::shared_ptr<StepList> steps = std::make_shared<StepList>();
    bool hooked = false;

    // Subscribers may still hold nodes after this, so they are marked disposed here and their
    // callbacks released.
    ~Scheduler() {
        entries->DisposeAll();
        steps->DisposeAll();
    }

    void RunTimers(const engine::TimeState& t) {
        entries->ForEach([&](EntryList::Node& node) {
            Entry& e = node.fn;
            // Nothing fires in the frame it was subscribed in, so even a zero delay waits for a
            // later frame.
            if (e.subscribedFrame == t.frameCount) return;
            if (e.kind == Kind::Frame) {
                e.observer.Next(Unit{});
                return;
            }
            const double now = e.clock == Clock::Game ? t.time : t.realTime;
            if (now + kTolerance < e.due) return;
            if (e.kind == Kind::Repeat) {
                e.due += e.period;
                // A late frame gives one tick, not a burst: with period 1 and due 3, running at
                // 5.5 moves due to 4, already past, so the next is 6.5.
                if (e.due <= now + kTolerance) e.due = now + e.period;
                e.observer.Next(Unit{});
                return;
            }
            // Inside a pass a disposed entry keeps its callbacks until the pass ends.
            e.observer.Next(Unit{});
            // Skipped if the callback ended its own subscription. Disposing before Completed keeps
            // the entry from firing again.
            if (!node.disposed) {
                node.Dispose();
                e.observer.Completed();
            }
        });
    }

    void RunSteps() {
        steps->ForEach([](StepList::Node& node) { node.fn.Next(Unit{}); });
    }
};

Scheduler& SchedulerOf(engine::Runtime& runtime) {
    Scheduler& s = runtime.Extension<Scheduler>();
    if (!s.hooked) {
        s.hooked = true;
        // Both hooks keep a reference to s, so the extension must stay at one address while they
        // can run.
        runtime.AddHook(engine::Phase::Timers, [&s, &runtime] { s.RunTimers(runtime.time()); });
        runtime.AddHook(engine::Phase::PhysicsStep, [&s] { s.RunSteps(); });
    }
    return s;
}

Observable<Unit> Scheduled(Kind kind, float seconds, Clock clock) {
    return Observable<Unit>([kind, seconds, clock](Observer<Unit> observer) -> Disposable {
        engine::Runtime& runtime = engine::Runtime::Current();
        const engine::TimeState& t = runtime.time();
        Entry e;
        e.observer = std::move(observer);
        e.kind = kind;
        e.clock = clock;
        // Negative delays count as zero; a zero-period Repeat fires on every later Timers pass.
        e.period = seconds > 0 ? seconds : 0;
        e.due = (clock == Clock::Game ? t.time : t.realTime) + e.period;
        e.subscribedFrame = t.frameCount;
        return Disposable(SchedulerOf(runtime).entries->Add(std::move(e)));
    });
}

}  // namespace

Observable<Unit> Timer(float seconds, Clock clock) { return Scheduled(Kind::Once, seconds, clock); }
Observable<Unit> Interval(float period, Clock clock) { return Scheduled(Kind::Repeat, period, clock); }
Observable<Unit> EveryFrame() { return Scheduled(Kind::Frame, 0, Clock::Game); }

Observable<Unit> EveryPhysicsStep() {
    return Observable<Unit>([](Observer<Unit> observer) -> Disposable {
        return Disposable(SchedulerOf(engine::Runtime::Current()).steps->Add(std::move(observer)));
    });
}

}  // namespace rx
