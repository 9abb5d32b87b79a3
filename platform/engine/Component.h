// The base of every behaviour placed on a scene object: lifecycle callbacks, contact callbacks,
// hosted routines, editor fields and lifetime listeners (what "until disabled" subscriptions use).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class FieldReader;

enum class Lifetime { UntilDisabled, UntilDestroyed };

// Which per-frame lists a component joins; worked out from the callbacks its class overrides.
enum CallbackMask : std::uint32_t {
    kCallsFrame = 1,
    kCallsLateFrame = 2,
    kCallsPhysicsStep = 4,
};

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }

    // Lifecycle. OnCreate runs once, the first time the object is active; OnStart before the
    // first frame callback; OnEnable/OnDisable each time the component goes live or stops.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, raised by the physics layer on every component of both objects; `other` is the
    // other collider.
    virtual void OnTriggerEnter(Component& /*other*/) {}
    virtual void OnTriggerExit(Component& /*other*/) {}
    virtual void OnCollisionEnter(Component& /*other*/) {}
    virtual void OnCollisionExit(Component& /*other*/) {}
    // Raised by renderers on their object when they enter or leave the camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // Named events from animation clips, raised on every component of the animated object.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    // Editor fields, declared once: templates and data assets are read through this.
    virtual void VisitFields(FieldReader& /*fields*/) {}

    // Routines hosted here end when the component stops being live.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Called once when the component next stops being live (UntilDisabled) or is destroyed.
    using ListenerId = std::uint64_t;
    ListenerId AddLifetimeListener(Lifetime lifetime, std::function<void()> listener);
    void RemoveLifetimeListener(ListenerId id);

    template <class T>
    T* GetComponent() const;

    std::uint32_t callbackMask() const { return callbackMask_; }
    // Set once by whoever creates the component from its concrete type.
    void InitCallbackMask(std::uint32_t mask) { callbackMask_ = mask; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneManager;
    friend class RoutineScheduler;
    void GoLive();
    void StopLive();
    void FireListeners(Lifetime lifetime);

    SceneObject* object_ = nullptr;
    std::uint32_t callbackMask_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int listIndex_[3] = {-1, -1, -1};
    struct Listener {
        ListenerId id;
        Lifetime lifetime;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    detail::RoutineList routines_;
};

namespace detail {
// A class overrides a callback when &T::Callback no longer names Component's own.
template <class T>
constexpr std::uint32_t CallbackMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kCallsFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>)
        mask |= kCallsLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
        mask |= kCallsPhysicsStep;
    return mask;
}
}  // namespace detail

}  // namespace engine
