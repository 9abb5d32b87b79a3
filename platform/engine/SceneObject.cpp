/*
 * Turns changes to the object tree into component callbacks: attaching, activating, removing and
 * destroying all end in calls to OnCreate, GoLive, StopLive or OnDestroy. The effective state is
 * cached in activeInHierarchy_, and RefreshActive carries a change of it down through the child
 * transforms. The created_ flag keeps OnCreate from running twice.
 */
#include "engine/SceneObject.h"

#include "engine/SceneManager.h"

namespace engine {

SceneObject::SceneObject(SceneManager& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

const std::shared_ptr<detail::Life>& Transform::life() const { return owner_.life(); }

// On an inactive object the component is only stored; RefreshActive calls OnCreate when the object
// first becomes active.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyed_) {
        ref.created_ = true;
        ref.OnCreate();
        if (!ref.destroyed_ && ref.object_->activeInHierarchy_) ref.GoLive();
    }
    return ref;
}

// Frees the component, so the reference is dead on return. A component that never had OnCreate
// gets no OnDestroy.
void SceneObject::RemoveComponent(Component& component) {
    if (component.destroyed_) return;
    component.StopLive();
    component.destroyed_ = true;
    if (component.created_) component.OnDestroy();
    component.FireListeners(Lifetime::UntilDestroyed);
    component.Kill();
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == &component) {
            components_.erase(it);
            break;
        }
    }
}

// Under an inactive parent this only records the wish: the effective state stays false until the
// parent comes on.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->object().activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Creation callbacks run for every component before any is enabled.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (!c.created_ && !c.destroyed_) {
                c.created_ = true;
                c.OnCreate();
                // A callback switched the object off; that nested call has already passed the
                // change down.
                if (!activeInHierarchy_) return;
            }
        }
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->GoLive();
    } else {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->StopLive();
    }
    // Callbacks above may have reparented or deactivated things; walk the current children.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->object().RefreshActive(activeInHierarchy_);
}

void SceneObject::SetPersistent(bool persistent) {
    // Only roots survive scene loads, as the whole tree goes with its root.
    if (persistent && transform_.parent()) transform_.SetParent(nullptr);
    persistent_ = persistent;
}

// Children go before their parent. Unlike RemoveComponent, this leaves the components in
// components_.
void SceneObject::MarkDestroyed() {
    if (destroyed_) return;
    for (Transform* child : transform_.children_) child->object().MarkDestroyed();
    if (activeInHierarchy_) {
        // Cleared before StopLive, so callbacks already see the object as inactive.
        activeInHierarchy_ = false;
        for (auto& c : components_) c->StopLive();
    }
    destroyed_ = true;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->created_) c->OnDestroy();
        c->FireListeners(Lifetime::UntilDestroyed);
        c->Kill();
    }
    Kill();
}

}  // namespace engine
