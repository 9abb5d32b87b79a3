// A stack of pooled scene objects made from one template: handed out from the top, grown by one
// when empty, so it never runs dry. Objects are made by the engine, not the injection container.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/ObjectPools/PoolError.h"

namespace Ecs::Helper {

// Trackable so what is out of the pool can tell that the pool is gone.
template <class T>
class SimplePool : public engine::Trackable {
public:
    // `parent` null: new objects go to the scene root.
    SimplePool(const engine::Template& prefab, engine::Transform* parent, int startSize)
        : _prefab(&prefab), _startSize(startSize), _parent(parent) {
        Fill();
    }
    // Objects still waiting here go with the pool; those out end themselves when they see it gone.
    ~SimplePool() override {
        for (const engine::Handle<T>& pooled : _pool)
            if (T* object = pooled.get()) engine::Destroy(object->object());
    }
    SimplePool(const SimplePool&) = delete;
    SimplePool& operator=(const SimplePool&) = delete;

    void Fill() {
        for (int i = 0; i < _startSize; ++i) {
            T& object = CreateObject();
            Deactivate(object);
            _pool.emplace_back(&object);
        }
    }

    // The top object (a new one when none waits), switched on. Objects destroyed by other code
    // while waiting are skipped.
    T& Get() {
        T* object = nullptr;
        while (object == nullptr && !_pool.empty()) {
            object = _pool.back().get();
            _pool.pop_back();
        }
        if (object == nullptr) object = &CreateObject();
        Activate(*object);
        return *object;
    }
    T& Get(engine::Vec3 at) {
        T& object = Get();
        object.transform().SetPosition(at);
        return object;
    }

    // Switched off and pushed; once per Get (checked in debug builds).
    void Return(T& object) {
        if constexpr (Infrastructure::ObjectPools::kCheckReturns) {
            for (const engine::Handle<T>& pooled : _pool)
                if (pooled.get() == &object)
                    throw Infrastructure::ObjectPools::DoubleReturnError("pooled object \"" + object.object().name() +
                                                                         "\" was returned to its pool twice");
        }
        Deactivate(object);
        _pool.emplace_back(&object);
    }

    int Count() const { return static_cast<int>(_pool.size()); }

private:
    T& CreateObject() {
        engine::InstantiateArgs args;
        args.parent = _parent.get();
        engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*_prefab, args);
        if (T* object = instance.GetComponent<T>()) return *object;
        engine::DestroyImmediate(instance);
        throw std::runtime_error("template \"" + _prefab->path +
                                 "\" has no component of the pooled kind on its root");
    }
    static void Activate(T& object) { object.object().SetActive(true); }
    static void Deactivate(T& object) { object.object().SetActive(false); }

    const engine::Template* _prefab;
    int _startSize;
    std::vector<engine::Handle<T>> _pool;
    engine::Handle<engine::Transform> _parent;
};

}  // namespace Ecs::Helper
