// Makes a skill's part from its stored template and finds the part's component on the made
// object or its children; a missing template or component is a clear error, and a made object
// without the component does not stay.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Skills {

namespace detail {
[[noreturn]] void ThrowNoTemplate(const std::type_info& type);
[[noreturn]] void ThrowMissingPart(const std::string& path, const std::type_info& type);
}  // namespace detail

template <class T>
T& SpawnPart(const engine::TemplateRef& prefab, const engine::InstantiateArgs& args) {
    if (!prefab) detail::ThrowNoTemplate(typeid(T));
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*prefab.value, args);
    T* part = instance.GetComponentInChildren<T>(true);
    if (part == nullptr) {
        engine::DestroyImmediate(instance);
        detail::ThrowMissingPart(prefab.path, typeid(T));
    }
    return *part;
}

}  // namespace Skills
