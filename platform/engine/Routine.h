// Resumable routines as C++20 coroutines, hosted on a component.
//
//   engine::Routine Blink(MyComponent& self) {
//       co_await engine::WaitSeconds(0.5f);     // game time: stops at time scale 0
//       co_await engine::WaitRealSeconds(1.f);  // real time
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([&] { return self.ready; });
//       co_await ChildRoutine();                // runs synchronously up to its first wait
//   }
//   component.StartRoutine(Blink(*this));       // runs now up to the first wait
//
// Predicate waits that already hold continue at once, without costing a frame.
// A routine ends when its host component stops being live (disabled, deactivated, destroyed).
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, While, Child };

namespace detail {
struct RoutineState;

// The routines one host runs, in start order. It lives in the host, so stopping a host's
// routines walks only its own, however many others run.
class RoutineList {
public:
    RoutineList() = default;
    RoutineList(const RoutineList&) = delete;
    RoutineList& operator=(const RoutineList&) = delete;
    // A host that goes without stopping its routines leaves them unlisted, not dangling.
    ~RoutineList();

    RoutineState* first() const { return first_; }
    void Append(RoutineState& state);
    void Unlink(RoutineState& state);

private:
    RoutineState* first_ = nullptr;
    RoutineState* last_ = nullptr;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineState* state = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it on the same host and waits for its end.
    struct Awaiter {
        Routine& child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    Handle handle_;
};

// A weak reference to a started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool running() const;
    const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    Component* host = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t frameSet = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    // Its place in the host's list; null once unlisted.
    RoutineList* list = nullptr;
    RoutineState* prev = nullptr;
    RoutineState* next = nullptr;
};

// Sets the awaiting routine's wait; shared by every awaitable below.
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double amount,
             std::function<bool()> predicate = {});
}  // namespace detail

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SetWait(h, WaitKind::GameSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SetWait(h, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SetWait(h, WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SetWait(h, WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::SetWait(h, WaitKind::Until, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::SetWait(h, WaitKind::While, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Runs the routines of every live host; owned by the runtime.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(Component& host);
    // Resumes routines whose waits are over; EndOfFrame waits only in the end-of-frame pass.
    void Update(bool endOfFrame);
    // Routines still running.
    size_t count() const { return states_.size() - finished_; }

private:
    friend struct Routine::Awaiter;
    std::shared_ptr<detail::RoutineState> Launch(Component& host, Routine::Handle handle);
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineState>> states_;
    std::vector<std::shared_ptr<detail::RoutineState>> snapshot_;
    size_t finished_ = 0;  // ended, still in states_ until the next compaction
    int iterating_ = 0;
};

}  // namespace engine
