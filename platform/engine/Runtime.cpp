/*
 * Advances the engine one frame at a time and keeps the pointer to the current runtime, through
 * which the Time functions and other modules find their state. Frame first moves the clocks, then
 * runs scene callbacks, hooks and routines in a fixed order, with queued destruction left until
 * those phases are over. Runtimes nest: each remembers the one before it and restores it when
 * destroyed. The wall clock stands apart, shared by the whole process.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Resources.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

WallClock::Source& ClockSource() {
    static WallClock::Source source;
    return source;
}
std::int64_t& ClockOffset() {
    static std::int64_t offset = 0;
    return offset;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : previous_(g_current),
      preferences_(options.preferences ? std::move(options.preferences) : std::make_unique<MemoryPreferences>()),
      random_(options.seed),
      resources_(std::make_unique<Resources>(options.assetRoot.empty() ? DefaultAssetRoot() : options.assetRoot)) {
    g_current = this;
    scene_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // Teardown callbacks that ask for Current must reach this runtime, even if another one was
    // current.
    g_current = this;
    scene_->DestroyAll();
    hooks_.clear();
    // Extensions go in reverse order of creation: later ones may use earlier ones.
    while (!extensionOrder_.empty()) {
        auto last = extensionOrder_.back();
        extensionOrder_.pop_back();
        for (auto it = extensions_.begin(); it != extensions_.end(); ++it)
            if (it->second == last) {
                extensions_.erase(it);
                break;
            }
        last.reset();
    }
    scene_.reset();
    // An exception leaving a destructor would end the program, so a failed save is dropped.
    try {
        preferences_->Save();
    } catch (...) {
    }
    g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime is running");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

Runtime::HookId Runtime::AddHook(Phase phase, std::function<void()> hook) {
    const HookId id = nextHook_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(HookId id) {
    // Only blanked, since erasing would shift the indexes of a RunHooks pass in progress.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(Phase phase) {
    // Hooks added while running wait for the next pass; removed ones are skipped.
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            // The copy also outlives a reallocation of hooks_ when the hook adds another.
            auto fn = hooks_[i].fn;  // the hook may remove itself
            fn();
        }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

// Turns scaled frame time into whole fixed steps and carries the rest over. With a step of 0.02, a
// rest of 0.005 and a delta of 0.05 make 0.055: two steps run and 0.015 stays.
void Runtime::RunPhysicsSteps() {
    physicsAccumulator_ += time_.deltaTime;
    // Float drift must not lose a step: compare with a small tolerance.
    while (physicsAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        time_.inPhysicsStep = true;
        time_.fixedTime += time_.fixedDeltaTime;
        scene_->RunCallbacks(2);
        RunHooks(Phase::PhysicsStep);
        RunHooks(Phase::PhysicsSimulate);
        time_.inPhysicsStep = false;
    }
}

void Runtime::Frame(float realDelta) {
    Runtime* outer = g_current;
    g_current = this;
    realDelta = std::max(realDelta, 0.f);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDelta;
    time_.realTime += realDelta;
    // Capped before scaling: with a maximum of 0.1 and a scale of 0.5, a stall of 2 seconds moves
    // game time by 0.05 but real time by 2.
    time_.deltaTime = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    mainThread_.Drain();
    scene_->ProcessSceneLoad();
    RunHooks(Phase::FrameStart);
    scene_->RunStarts();
    RunPhysicsSteps();
    // Components enabled during physics start here, or RunCallbacks would skip them this frame.
    scene_->RunStarts();
    scene_->RunCallbacks(0);
    RunHooks(Phase::Frame);
    routines_.Update(false);
    RunHooks(Phase::Timers);
    RunHooks(Phase::Tweens);
    scene_->RunCallbacks(1);
    RunHooks(Phase::Late);
    routines_.Update(true);
    RunHooks(Phase::EndOfFrame);
    scene_->ProcessDestroys();
    input_.EndFrame();
    if (preferences_->dirty()) preferences_->Save();
    g_current = outer;
}

float Time::Delta() {
    auto& t = Runtime::Current().time();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDelta() { return Runtime::Current().time().unscaledDeltaTime; }
double Time::Now() { return Runtime::Current().time().time; }
double Time::RealNow() { return Runtime::Current().time().realTime; }
float Time::Scale() { return Runtime::Current().time().timeScale; }
// Negative scales become 0, so this cannot make game time run backwards.
void Time::SetScale(float scale) { Runtime::Current().time().timeScale = std::max(scale, 0.f); }
float Time::FixedDelta() { return Runtime::Current().time().fixedDeltaTime; }
std::int64_t Time::FrameCount() { return Runtime::Current().time().frameCount; }
TimeState& Time::State() { return Runtime::Current().time(); }

WallClock::TimePoint WallClock::Now() {
    return ClockSource() ? ClockSource()() : std::chrono::system_clock::now();
}
std::int64_t WallClock::LocalOffsetSeconds() { return ClockOffset(); }
void WallClock::Set(Source source, std::int64_t localOffsetSeconds) {
    ClockSource() = std::move(source);
    ClockOffset() = localOffsetSeconds;
}
// An empty source sends Now back to the system clock.
void WallClock::Reset() { Set(nullptr, 0); }

}  // namespace engine
