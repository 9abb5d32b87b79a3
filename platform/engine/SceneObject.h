// A named object in the scene: a transform, an active flag, a layer, a tag and its components.
// Objects are created and destroyed through the scene manager of the running engine.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class SceneManager;

// Owns its components and holds its Transform by value, so the raw parent and child pointers
// between transforms stay good for as long as the objects live. A new object counts as inactive in
// the hierarchy until RefreshActive first runs on it.
class SceneObject : public Trackable {
public:
    SceneObject(SceneManager& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneManager& scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Kept across scene loads.
    bool persistent() const { return persistent_; }
    void SetPersistent(bool persistent);
    bool destroyed() const { return destroyed_; }

    // The callback mask needs the concrete type T, which Attach can't see, and must be set first
    // because Attach may go live at once. On an active object OnCreate has already run by the time
    // the reference comes back, so values set through it are too late for that callback.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->InitCallbackMask(detail::CallbackMaskOf<T>());
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Adds a component made elsewhere (by the component registry); its mask must be set.
    Component& Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);  // destroys it now

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Matches by dynamic_cast, so T may be a base class; the earliest attached match wins.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole
    // subtree in one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // Stopping here skips the whole subtree, as nothing below an inactive object is active.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents<T>(out);
        for (Transform* child : transform_.children())
            child->object().GetComponentsInChildren<T>(out, includeInactive);
    }
    // Starts at this object itself and, unlike the child searches, takes no account of active
    // state.
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }

private:
    friend class SceneManager;
    friend class Transform;
    void RefreshActive(bool parentActive);
    void MarkDestroyed();

    SceneManager& scene_;
    std::string name_;
    Transform transform_;
    // Declared after transform_, so the components are destroyed while the transform still exists.
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // True only if this object and its ancestors are all switched on; a child with activeSelf_
    // true under an inactive parent has false here.
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyed_ = false;
    size_t storageIndex_ = 0;
};

// Needs object_, which Attach sets after construction, so a component's constructor must not call
// this.
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
