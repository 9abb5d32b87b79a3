// A scene component that exists once: the one already set, else the first active one in the
// loaded scenes, else one made on a new object that survives scene loads.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Korvane::Scripts {

// `T` names its made object through `T::FullName` ("Namespace.Class").
template <class T>
class ModifiedSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* instance = _instance.get()) return *instance;
    engine::SceneManager& scene = engine::Runtime::Current().scene();
    // One found in a scene stays that scene's: it is not kept across loads.
    T* found = scene.FindFirst<T>();
    if (found == nullptr) {
      engine::SceneObject& object = scene.CreateObject(std::string(T::FullName) + " (Singleton)");
      object.SetPersistent(true);
      found = &object.AddComponent<T>();
    }
    _instance = found;
    return *found;
  }

 protected:
  // For a component whose creation callback already asks for `Instance`.
  void ClaimInstance() {
    if (!_instance) _instance = static_cast<T*>(this);
  }

 private:
  static inline engine::Handle<T> _instance;
};

}  // namespace Korvane::Scripts
