#include "engine/Component.h"

#include "engine/Camera.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

namespace detail {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// Whether the component's class overrides a visibility callback: GCC gives the function a virtual
// call would reach, which for a class that does not override is Component's own.
bool ListensToVisibility(Component& c) {
    using Callback = void (*)(Component*);
    static Component plain;
    return reinterpret_cast<Callback>(c.*(&Component::OnBecameVisible)) !=
               reinterpret_cast<Callback>(plain.*(&Component::OnBecameVisible)) ||
           reinterpret_cast<Callback>(c.*(&Component::OnBecameInvisible)) !=
               reinterpret_cast<Callback>(plain.*(&Component::OnBecameInvisible));
}
#pragma GCC diagnostic pop

}  // namespace detail

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (enabled && object_->activeInHierarchy()) {
        if (!created_) {
            created_ = true;
            OnCreate();
        }
        GoLive();
    } else if (!enabled && live_) {
        StopLive();
    }
}

void Component::GoLive() {
    if (live_ || destroyed_ || !enabled_) return;
    live_ = true;
    object_->scene().Enlist(*this);
    // Renderers are tested against the camera only while their object has a listener.
    if (detail::ListensToVisibility(*this)) detail::ViewState::Of(object_->scene().runtime()).Listen(*object_);
    OnEnable();
    if (!started_) object_->scene().QueueStart(*this);
}

void Component::StopLive() {
    if (!live_) return;
    live_ = false;
    object_->scene().Delist(*this);
    object_->scene().runtime().routines().StopAll(*this);
    OnDisable();
    FireListeners(Lifetime::UntilDisabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object_->scene().runtime().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    object_->scene().runtime().routines().Stop(routine);
}

void Component::StopAllRoutines() { object_->scene().runtime().routines().StopAll(*this); }

Component::ListenerId Component::AddLifetimeListener(Lifetime lifetime, std::function<void()> listener) {
    static ListenerId next = 1;
    const ListenerId id = next++;
    listeners_.push_back({id, lifetime, std::move(listener)});
    return id;
}

void Component::RemoveLifetimeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Component::FireListeners(Lifetime lifetime) {
    // Listeners may add or remove others while running; take ours out first.
    std::vector<Listener> firing;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if (it->lifetime == lifetime || lifetime == Lifetime::UntilDestroyed) {
            firing.push_back(std::move(*it));
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& l : firing) l.fn();
}

}  // namespace engine
