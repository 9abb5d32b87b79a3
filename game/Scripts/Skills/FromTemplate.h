// A skill's thing made from its template: the component of the kind the skill drives, or a
// clear error when the template is missing or carries none (nothing is left in the scene then).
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
[[noreturn]] void ThrowMissingComponent(const std::string& path, const std::type_info& type);
}  // namespace detail

// std::logic_error when there is no template or it carries no T.
template <class T>
T& FromTemplate(const engine::TemplateRef& prefab, const engine::InstantiateArgs& args) {
    if (!prefab) detail::ThrowNoTemplate(typeid(T));
    engine::SceneObject& instance = engine::Resources::Shared().Instantiate(*prefab.value, args);
    T* made = instance.GetComponent<T>();
    if (made == nullptr) {
        engine::DestroyImmediate(instance);
        detail::ThrowMissingComponent(prefab.path, typeid(T));
    }
    return *made;
}

}  // namespace Skills
