// The running engine: owns the scene, time, input, preferences, resources and the frame loop.
// One call to Frame advances one rendered frame; other modules join the loop through hooks.
//
// Frame order: main-thread queue, scene load, starts, physics steps at a fixed 50 Hz from scaled
// time (each: physics-step callbacks, PhysicsStep hooks, PhysicsSimulate hooks), frame callbacks,
// Frame hooks, routines, Timers hooks, Tweens hooks, late callbacks, Late hooks, end-of-frame
// routines, EndOfFrame hooks, destruction, input edges cleared, preferences saved when changed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class Resources;

enum class Phase { FrameStart, PhysicsStep, PhysicsSimulate, Frame, Timers, Tweens, Late, EndOfFrame };

struct RuntimeOptions {
    std::unique_ptr<Preferences> preferences;  // in-memory when empty
    std::uint64_t seed = 1;
    std::string assetRoot;  // folder holding Resources/; SURVIVOR_ASSET_DIR or the built-in default
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The innermost live runtime (tests may nest them).
    static Runtime& Current();
    static bool Exists();

    void Frame(float realDelta);

    SceneManager& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    Preferences& preferences() { return *preferences_; }
    Resources& resources() { return *resources_; }
    Random& random() { return random_; }
    Application& app() { return app_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    RoutineScheduler& routines() { return routines_; }

    using HookId = std::uint64_t;
    HookId AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // One instance per type, created on first use and destroyed with the runtime (in reverse
    // order of creation). Modules keep their per-runtime state here (physics world, tweens...).
    template <class T>
    T& Extension() {
        auto it = extensions_.find(typeid(T));
        if (it != extensions_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::shared_ptr<T>(new T());
        T& ref = *owned;
        extensions_.emplace(typeid(T), owned);
        extensionOrder_.push_back(owned);
        return ref;
    }
    template <class T>
    T* FindExtension() {
        auto it = extensions_.find(typeid(T));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    void RunHooks(Phase phase);
    void RunPhysicsSteps();

    Runtime* previous_ = nullptr;
    TimeState time_;
    Input input_;
    std::unique_ptr<Preferences> preferences_;
    Random random_;
    Application app_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scene_;
    double physicsAccumulator_ = 0;
    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
    std::vector<std::shared_ptr<void>> extensionOrder_;
};

}  // namespace engine
