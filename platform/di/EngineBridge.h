// Joins the container to the engine: templates instantiated with injection, the scene's
// components injected while the container is built, and templates as binding sources.
#pragma once

#include <string>

#include "di/Container.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace di {

// Calls Construct (through RegisterInjectable) on every component of the object and
// its children, inactive ones included: the object first, then depth first.
void InjectObject(Container& container, engine::SceneObject& object);

// Instantiates a template on the running engine; every component on the new object,
// children included, is injected before the object goes live. A beforeActivate given
// in `args` runs after the injection.
engine::SceneObject& Instantiate(Container& container, const engine::Template& tmpl,
                                 engine::InstantiateArgs args = {});
engine::SceneObject& Instantiate(Container& container, const std::string& path,
                                 engine::InstantiateArgs args = {});

// Builds the container for a scene: every component now in the scene, active or not,
// is injected after the eager bindings are made and before Initialize.
void BuildForScene(Container& container, const engine::SceneManager& scene);

namespace detail {
engine::SceneObject& InstantiateForBinding(Container& container, const std::string& path,
                                           const std::string& bound);
[[noreturn]] void ThrowMissingComponent(engine::SceneObject& instance, const std::string& path,
                                        const std::string& bound);
}  // namespace detail

// A binding source: a new instance of the template at `path`, whose T component (on its
// root, else among its children) is the instance.
//   container.Bind<RateUsService>().Eager().FromFunction(di::NewTemplate<RateUsService>("UI/RateUs"));
template <class T>
auto NewTemplate(std::string path) {
  return [path = std::move(path)](Container& container) -> T& {
    engine::SceneObject& instance =
        detail::InstantiateForBinding(container, path, TypeName<T>());
    if (T* component = instance.GetComponentInChildren<T>(true)) return *component;
    detail::ThrowMissingComponent(instance, path, TypeName<T>());
  };
}

}  // namespace di
