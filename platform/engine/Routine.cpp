/*
 * Runs coroutines on behalf of components, from their first step to their teardown. Launch lists a
 * new state with its host and the scheduler and runs it to its first wait; the awaitables record
 * what it waits for through SetWait. Update polls those records twice a frame and hands the ready
 * ones to Resume, which ends them through Finish. A coroutine frame must not be destroyed while it
 * executes, so a stop requested from inside is only flagged and carried out once it suspends.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

namespace detail {
RoutineList::~RoutineList() {
    for (RoutineState* s = first_; s;) {
        RoutineState* next = s->next;
        s->list = nullptr;
        s->prev = s->next = nullptr;
        s = next;
    }
}

void RoutineList::Append(RoutineState& s) {
    s.list = this;
    s.prev = last_;
    s.next = nullptr;
    if (last_) last_->next = &s;
    else first_ = &s;
    last_ = &s;
}

void RoutineList::Unlink(RoutineState& s) {
    if (s.list != this) return;
    if (s.prev) s.prev->next = s.next;
    else first_ = s.next;
    if (s.next) s.next->prev = s.prev;
    else last_ = s.prev;
    s.list = nullptr;
    s.prev = s.next = nullptr;
}

void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
             std::function<bool()> predicate) {
    RoutineState* s = h.promise().state;
    TimeState& t = Runtime::Current().time();
    s->wait = kind;
    // The frame is kept so that even a wait of 0 seconds lasts until a later frame.
    s->frameSet = t.frameCount;
    s->predicate = std::move(predicate);
    if (kind == WaitKind::GameSeconds) s->until = t.time + amount;
    if (kind == WaitKind::RealSeconds) s->until = t.realTime + amount;
}
}  // namespace detail

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    detail::RoutineState* ps = parent.promise().state;
    auto& scheduler = Runtime::Current().routines();
    // The child runs here up to its first wait, with the parent already suspended. Returning false
    // below resumes the parent at once, without costing a pass.
    auto childState = scheduler.Launch(*ps->host, child.Release());
    if (childState->done) return false;  // finished synchronously: carry on
    ps->wait = WaitKind::Child;
    ps->child = std::move(childState);
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!host.IsActiveAndEnabled()) {
        Log::Warning("a routine was started on a component that is not active; it does not run");
        // Release gave up the Routine's ownership, so the frame has to be freed by hand here.
        handle.destroy();
        return {};
    }
    return RoutineHandle(Launch(host, handle));
}

std::shared_ptr<detail::RoutineState> RoutineScheduler::Launch(Component& host, Routine::Handle handle) {
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = handle;
    state->host = &host;
    // SetWait finds the state through the promise, so this link must exist before the first
    // Resume.
    handle.promise().state = state.get();
    host.routines_.Append(*state);
    states_.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
    // Cleared before resuming, because the coroutine records its next wait while it runs.
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.child.reset();
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested) {
        // Copied out first, since Finish destroys the promise that holds it.
        std::exception_ptr error = s.handle.promise().error;
        Finish(s);
        if (error) std::rethrow_exception(error);
    }
}

void RoutineScheduler::Finish(detail::RoutineState& s) {
    if (s.done) return;
    ++iterating_;  // no sweep while this one and its child are being torn down
    s.done = true;
    // With 5 states the sweep below waits for the third end: 2 * 2 is not above 5, 3 * 2 is.
    ++finished_;
    if (s.list) s.list->Unlink(s);
    s.predicate = nullptr;
    if (s.child) {
        auto child = std::move(s.child);
        if (!child->done) {
            if (child->running) child->stopRequested = true;
            else Finish(*child);
        }
    }
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    // Ended routines are swept in bulk: erasing each at once would walk every other one.
    if (--iterating_ == 0 && finished_ * 2 > states_.size()) Compact();
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    auto s = routine.state().lock();
    if (!s || s->done) return;
    if (s->running) s->stopRequested = true;
    else Finish(*s);
}

void RoutineScheduler::StopAll(Component& host) {
    // Each pass takes the first listed one off; finishing it may take its child off too.
    detail::RoutineList& list = host.routines_;
    while (detail::RoutineState* s = list.first()) {
        // Taken off even when it is only flagged, or the loop would keep finding the same running
        // routine first.
        list.Unlink(*s);
        if (s->done) continue;
        if (s->running) s->stopRequested = true;  // ends when it next suspends
        else Finish(*s);
    }
}

void RoutineScheduler::Compact() {
    if (finished_ == 0) return;
    std::erase_if(states_, [](const std::shared_ptr<detail::RoutineState>& s) { return s->done; });
    finished_ = 0;
}

void RoutineScheduler::Update(bool endOfFrame) {
    if (states_.empty()) return;
    TimeState& t = Runtime::Current().time();
    ++iterating_;
    // Resumed routines may push to states_, and the copied pointers keep ended states alive until
    // the pass is over.
    snapshot_.assign(states_.begin(), states_.end());  // started during the pass: next pass
    for (auto& sp : snapshot_) {
        auto& s = *sp;
        if (s.done || s.running) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
            // Set in frame 7, this is ready in frame 8 at the earliest.
            case WaitKind::NextFrame: ready = !endOfFrame && t.frameCount > s.frameSet; break;
            case WaitKind::GameSeconds: ready = !endOfFrame && t.frameCount > s.frameSet && t.time >= s.until; break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && t.frameCount > s.frameSet && t.realTime >= s.until;
                break;
            case WaitKind::Until: ready = !endOfFrame && s.predicate(); break;
            case WaitKind::While: ready = !endOfFrame && !s.predicate(); break;
            // The parent was launched before its child and is checked first, so a child ending in
            // the first pass frees its parent in the end-of-frame pass.
            case WaitKind::Child: ready = s.child && s.child->done; break;
            case WaitKind::None: break;
        }
        if (ready && !s.done) Resume(s);
    }
    snapshot_.clear();
    if (--iterating_ == 0) Compact();
}

}  // namespace engine
