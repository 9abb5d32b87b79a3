// A pool of objects by key: a stack per key, filled from a template per key, handed out from
// the top and grown by one when a stack runs dry. Subclasses say how objects are made and
// switched on and off.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Fields.h"

#include "Scripts/Infrastructure/ObjectPools/PoolError.h"

namespace Infrastructure::ObjectPools {

template <class TType, class TObject, class TPrefab>
class BasePool {
public:
    using Prefabs_t = engine::Dictionary<TType, TPrefab>;

    virtual ~BasePool() = default;

    // The top object of the key's stack (one is made first when the stack is empty), switched on.
    TObject& Get(TType type) {
        auto found = _pool.find(type);
        if (found == _pool.end()) throw PoolError::MissingKey(KeyName(type));
        if (found->second.empty()) Create(type, PrefabOf(type));
        TObject* object = found->second.back();
        found->second.pop_back();
        Activate(*object);
        return *object;
    }

    // Switches the object off and puts it on top of the key's stack.
    void Return(TObject& object, TType type) {
        auto found = _pool.find(type);
        if (found == _pool.end()) throw PoolError::MissingKey(KeyName(type));
        CheckNotPooled(found->second, &object, "a pooled object of type " + KeyName(type));
        Deactivate(object);
        found->second.push_back(&object);
    }

    // A stack for every key of Prefabs, in their order, each with MaxSize objects switched off.
    void Fill() {
        for (const auto& [type, prefab] : Prefabs()) {
            _pool[type];
            for (int i = 0; i < MaxSize(); ++i) Create(type, prefab);
        }
    }

    // Makes one object of the template, switches it off and pushes it on the key's stack.
    TObject& Create(TType type, const TPrefab& prefab) {
        TObject* object = CreateObject(prefab);
        Deactivate(*object);
        _pool[type].push_back(object);
        return *object;
    }

    // Objects waiting under the key; 0 for a key the pool does not hold.
    int Count(TType type) const {
        auto found = _pool.find(type);
        return found == _pool.end() ? 0 : static_cast<int>(found->second.size());
    }
    bool Contains(TType type) const { return _pool.count(type) != 0; }

    virtual const Prefabs_t& Prefabs() const = 0;
    virtual void SetPrefabs(Prefabs_t prefabs) = 0;
    virtual int MaxSize() const = 0;
    virtual void SetMaxSize(int size) = 0;

protected:
    virtual TObject* CreateObject(const TPrefab& prefab) = 0;
    virtual void Deactivate(TObject& object) = 0;
    virtual void Activate(TObject& object) = 0;

    // The key as the missing-key error names it.
    virtual std::string KeyName(const TType& type) const {
        if constexpr (std::is_enum_v<TType>) {
            return std::to_string(static_cast<long long>(type));
        } else {
            return std::string(type);
        }
    }

private:
    const TPrefab& PrefabOf(const TType& type) const {
        for (const auto& entry : Prefabs())
            if (entry.first == type) return entry.second;
        throw PoolError::MissingKey(KeyName(type));
    }

    std::map<TType, std::vector<TObject*>> _pool;
};

}  // namespace Infrastructure::ObjectPools
