// Owns every scene object; creates, finds and destroys them, keeps the per-frame callback lists,
// and loads scenes by name (single mode: every object not marked persistent goes).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

class Runtime;

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Runtime& runtime() const { return runtime_; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of this frame, or once `delaySeconds` of game time have passed.
    void Destroy(SceneObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyChildren(Transform& parent);

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!o || o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && !o->destroyed_ && (includeInactive || o->activeInHierarchy_)) o->GetComponents<T>(out);
    }
    SceneObject* FindByName(std::string_view name) const;
    size_t objectCount() const;

    // Scenes are code that fills an empty scene; loading happens at the start of the next frame.
    using Builder = std::function<void(SceneManager&)>;
    void RegisterScene(std::string name, Builder builder);
    void LoadScene(const std::string& name);
    const std::string& activeScene() const { return active_; }
    int loadCount(const std::string& name) const;

    // Frame-loop entry points (the runtime calls these).
    void ProcessSceneLoad();
    void RunStarts();
    void RunCallbacks(int list);  // 0 frame, 1 late, 2 physics step
    void ProcessDestroys();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;
    void Enlist(Component& c);
    void Delist(Component& c);
    void QueueStart(Component& c);
    void DestroyNow(SceneObject& object);
    void Release(SceneObject& object);
    void Compact(int list);
    void SqueezeHoles();

    Runtime& runtime_;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; null where destroyed
    bool holes_ = false;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {};
    int iterating_[3] = {};
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<SceneObject>> pendingDestroy_;
    std::vector<std::pair<double, Handle<SceneObject>>> delayedDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    std::map<std::string, Builder> scenes_;
    std::map<std::string, int> loadCounts_;
    std::string active_;
    std::string pendingLoad_;
};

// Shorthands on the running engine's scene.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(SceneObject& object, float delaySeconds = 0);
void DestroyImmediate(SceneObject& object);

}  // namespace engine
