/*
 * Creates engine objects and has the container inject their components. Both Instantiate overloads
 * and InstantiateForBinding end up in the template overload, which runs InjectObject from the
 * beforeActivate hook. InstantiateForBinding also records the instance in the runtime's
 * BindingObjects, while BuildForScene queues components that already exist and then builds the
 * container.
 */
#include "di/EngineBridge.h"

#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "di/BindingObjects.h"
#include "engine/Component.h"

namespace di {

void InjectObject(Container& container, engine::SceneObject& object) {
  std::vector<engine::Component*> components;
  object.GetComponentsInChildren(components, true);
  for (engine::Component* component : components) {
    // The cast to void* gives the address of the most-derived object, matching the dynamic type
    // from typeid; a registered injector casts it straight back to that type.
    container.InjectByType(dynamic_cast<void*>(component), typeid(*component));
  }
}

engine::SceneObject& Instantiate(Container& container, const engine::Template& tmpl,
                                 engine::InstantiateArgs args) {
  // Taken out first because the assignment below replaces beforeActivate; the wrapper then owns
  // the caller's hook and runs it last.
  std::function<void(engine::SceneObject&)> then = std::move(args.beforeActivate);
  args.beforeActivate = [&container, then = std::move(then)](engine::SceneObject& object) {
    try {
      InjectObject(container, object);
    } catch (...) {
      // Leave no half-injected copy behind in the scene.
      object.scene().DestroyImmediate(object);
      throw;
    }
    if (then) then(object);
  };
  return engine::Resources::Shared().Instantiate(tmpl, args);
}

engine::SceneObject& Instantiate(Container& container, const std::string& path,
                                 engine::InstantiateArgs args) {
  return Instantiate(container, engine::Resources::Shared().LoadTemplate(path), std::move(args));
}

void BuildForScene(Container& container, const engine::SceneManager& scene) {
  std::vector<engine::Component*> components;
  scene.FindAll(components, true);
  for (engine::Component* component : components) {
    container.QueueInjectByType(dynamic_cast<void*>(component), typeid(*component));
  }
  // Has to follow the loop, since the components queued there are injected during the build.
  container.Build();
}

namespace detail {

engine::SceneObject& InstantiateForBinding(Container& container, const std::string& path,
                                           const std::string& bound) {
  const engine::Template* tmpl = nullptr;
  try {
    tmpl = &engine::Resources::Shared().LoadTemplate(path);
  } catch (const std::exception& error) {
    throw ResolveError("template \"" + path + "\" for '" + bound + "' failed to load: " +
                       error.what());
  }
  // Outside the try, so an injection error is not reported as a load failure.
  engine::SceneObject& instance = Instantiate(container, *tmpl);
  BindingObjects& objects = BindingObjects::Of(instance.scene().runtime());
  // Drops entries whose object is gone, so the list does not keep one for every instance ever
  // made.
  std::erase_if(objects.made, [](const BindingObjects::Made& m) { return !m.object; });
  objects.made.push_back({&container, engine::Handle<engine::SceneObject>(&instance), objects.nextSerial++});
  return instance;
}

void ThrowMissingComponent(engine::SceneObject& instance, const std::string& path,
                           const std::string& bound) {
  instance.scene().DestroyImmediate(instance);
  throw ResolveError("template \"" + path + "\" has no '" + bound + "' component");
}

}  // namespace detail
}  // namespace di
