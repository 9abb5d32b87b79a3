/*
 * Owns the scene's objects and drives their components. Objects sit in one flat vector, whatever
 * their place in the tree, and each knows its slot; components that want callbacks sit in three
 * lists, for frame, late and physics steps, and know their index in each. Callbacks may create,
 * enable or destroy things while these vectors are being walked, so removals leave null slots that
 * are squeezed out later. Destroy and LoadScene only queue work, which ProcessDestroys and
 * ProcessSceneLoad carry out at their point in the frame.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}

SceneManager::~SceneManager() { DestroyAll(); }

SceneObject& SceneManager::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    // Release finds the object's slot by this index, so SqueezeHoles has to keep it current.
    ref.storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        ref.activeInHierarchy_ = parent->object().activeInHierarchy();
    } else {
        ref.activeInHierarchy_ = true;
    }
    return ref;
}

// The delay counts game time, so it stands still at time scale 0. An object queued twice is
// destroyed once, since DestroyNow skips what is already destroyed.
void SceneManager::Destroy(SceneObject& object, float delaySeconds) {
    if (object.destroyed_) return;
    if (delaySeconds > 0)
        delayedDestroy_.emplace_back(runtime_.time().time + delaySeconds, Handle<SceneObject>(&object));
    else
        pendingDestroy_.emplace_back(&object);
}

void SceneManager::Destroy(Component& component) { pendingComponentDestroy_.emplace_back(&component); }

void SceneManager::DestroyImmediate(SceneObject& object) { DestroyNow(object); }

void SceneManager::DestroyChildren(Transform& parent) {
    // A copy, because Release erases each child from the parent's own list.
    std::vector<Transform*> children = parent.children();
    for (Transform* c : children) DestroyNow(c->object());
}

void SceneManager::DestroyNow(SceneObject& object) {
    if (object.destroyed_) return;
    object.MarkDestroyed();  // callbacks first, while the tree is whole
    Release(object);
}

void SceneManager::Release(SceneObject& object) {
    // Children first, then detach from the parent, then free.
    while (!object.transform_.children_.empty()) Release(object.transform_.children_.back()->object());
    if (Transform* p = object.transform_.parent_) std::erase(p->children_, &object.transform_);
    object.transform_.parent_ = nullptr;
    // Leave a hole; holes are squeezed out after the frame's destruction pass.
    std::unique_ptr<SceneObject> released = std::move(objects_[object.storageIndex_]);
    // The object is freed on return, when its slot is already null.
    holes_ = true;
}

// Closes the gaps in order: A, null, C becomes A, C, with C's index going from 2 to 1. Only the
// owning pointers move, so references to objects stay valid.
void SceneManager::SqueezeHoles() {
    if (!holes_) return;
    size_t out = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        if (out != i) objects_[out] = std::move(objects_[i]);
        objects_[out]->storageIndex_ = out;
        ++out;
    }
    objects_.resize(out);
    holes_ = false;
}

// Returns the earliest created match, inactive objects included.
SceneObject* SceneManager::FindByName(std::string_view name) const {
    for (auto& o : objects_)
        if (o && !o->destroyed_ && o->name() == name) return o.get();
    return nullptr;
}

void SceneManager::RegisterScene(std::string name, Builder builder) { scenes_[std::move(name)] = std::move(builder); }

// The last call before the next load wins, but each one counts: after Menu and then Game both
// counts rise and only Game is built.
void SceneManager::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) throw std::runtime_error("no scene named \"" + name + "\"");
    ++loadCounts_[name];
    pendingLoad_ = name;
}

int SceneManager::loadCount(const std::string& name) const {
    auto it = loadCounts_.find(name);
    return it == loadCounts_.end() ? 0 : it->second;
}

void SceneManager::ProcessSceneLoad() {
    if (pendingLoad_.empty()) return;
    // Emptied before anything runs, so a LoadScene from a callback or the builder is kept for the
    // next frame.
    const std::string name = std::exchange(pendingLoad_, {});
    std::vector<Handle<SceneObject>> doomed;
    // Roots only, as children go with them; a persistent child does not outlive its root. They are
    // gathered first because destruction callbacks may change objects_.
    for (auto& o : objects_)
        if (o && !o->transform_.parent_ && !o->persistent_) doomed.emplace_back(o.get());
    for (auto& h : doomed)
        if (SceneObject* o = h.get()) DestroyNow(*o);
    SqueezeHoles();
    active_ = name;
    scenes_[name](*this);
}

// Bit n of the mask selects list n, so a mask of 5 joins lists 0 and 2. An index of 0 or more
// means already listed.
void SceneManager::Enlist(Component& c) {
    for (int list = 0; list < 3; ++list) {
        if (!(c.callbackMask_ & (1u << list)) || c.listIndex_[list] >= 0) continue;
        c.listIndex_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(&c);
    }
}

void SceneManager::Delist(Component& c) {
    for (int list = 0; list < 3; ++list) {
        const int index = c.listIndex_[list];
        if (index < 0) continue;
        // Blanked rather than erased, so a RunCallbacks pass keeps its place.
        lists_[list][static_cast<size_t>(index)] = nullptr;
        c.listIndex_[list] = -1;
        listDirty_[list] = true;
        if (!iterating_[list]) Compact(list);
    }
}

void SceneManager::Compact(int list) {
    if (!listDirty_[list]) return;
    auto& v = lists_[list];
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i]) continue;
        v[out] = v[i];
        v[out]->listIndex_[list] = static_cast<int>(out);
        ++out;
    }
    v.resize(out);
    listDirty_[list] = false;
}

void SceneManager::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void SceneManager::RunStarts() {
    // Starts may enable more components; those start in this pass too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so a nested pass cannot start the component again.
        c->started_ = true;
        c->OnStart();
    }
    // Components that are not live stay queued until they are.
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        Component* c = h.get();
        return !c || c->started_;
    });
}

void SceneManager::RunCallbacks(int list) {
    ++iterating_[list];
    auto& v = lists_[list];
    const size_t count = v.size();  // enabled during this pass: from the next pass
    for (size_t i = 0; i < count; ++i) {
        Component* c = v[i];
        if (!c || !c->started_) continue;
        switch (list) {
            case 0: c->OnFrame(); break;
            case 1: c->OnLateFrame(); break;
            default: c->OnPhysicsStep(); break;
        }
    }
    if (--iterating_[list] == 0) Compact(list);
}

void SceneManager::ProcessDestroys() {
    const double now = runtime_.time().time;
    for (size_t i = 0; i < delayedDestroy_.size();) {
        if (delayedDestroy_[i].first <= now) {
            pendingDestroy_.push_back(delayedDestroy_[i].second);
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i)
        if (Component* c = pendingComponentDestroy_[i].get()) c->object().RemoveComponent(*c);
    // Component removals requested by the object callbacks below wait for the next frame.
    pendingComponentDestroy_.clear();
    // OnDestroy callbacks may destroy more; keep going until settled.
    while (!pendingDestroy_.empty()) {
        // Callbacks append to the emptied queue while this batch is walked.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : batch)
            if (SceneObject* o = h.get()) DestroyNow(*o);
    }
    SqueezeHoles();
}

void SceneManager::DestroyAll() {
    for (size_t i = objects_.size(); i-- > 0;) {
        if (!objects_[i]) continue;
        // Climbs to the root so that callbacks see the whole tree.
        SceneObject* root = objects_[i].get();
        while (root->transform_.parent_) root = &root->transform_.parent_->object();
        DestroyNow(*root);
        i = std::min(i, objects_.size());
    }
    objects_.clear();
    holes_ = false;
}

SceneObject& CreateObject(std::string name, Transform* parent) {
    return Runtime::Current().scene().CreateObject(std::move(name), parent);
}
void Destroy(SceneObject& object, float delaySeconds) { Runtime::Current().scene().Destroy(object, delaySeconds); }
void DestroyImmediate(SceneObject& object) { Runtime::Current().scene().DestroyImmediate(object); }

}  // namespace engine

namespace engine {
size_t SceneManager::objectCount() const {
    size_t n = 0;
    // Holes and objects already marked destroyed do not count.
    for (auto& o : objects_) n += o && !o->destroyed_;
    return n;
}
}  // namespace engine
