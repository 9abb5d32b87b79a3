// Injection of objects known only by their dynamic type (scene components, parts of
// instantiated templates): each injectable class registers its injector once.
#pragma once

#include <typeindex>

#include "di/Container.h"

namespace di {

using Injector = void (*)(Container& container, void* object);

// Later registrations of the same type replace the earlier one (they are identical).
void RegisterInjector(std::type_index type, Injector injector);
// Null for a type that was never registered.
Injector FindInjector(std::type_index type);

// `static const bool registered = di::RegisterInjectable<Hud>();` in Hud's source, or
// a call at start-up. `object` given to the injector points at the most-derived T.
template <class T>
bool RegisterInjectable() {
  static_assert(detail::HasConstruct<T> || detail::HasInjectBase<T>,
                "registered type has no public Construct");
  RegisterInjector(std::type_index(typeid(T)), [](Container& container, void* object) {
    container.Inject(*static_cast<T*>(object));
  });
  return true;
}

}  // namespace di
