// The binding kind "class and interfaces" for the installers: reachable under the class
// and under every interface it declares, or under its class alone when it declares none.
#pragma once

#include <type_traits>

#include "di/Di.h"

namespace Infrastructure {

template <class T>
di::BindingBuilder<T> BindWithInterfaces(di::Container& container) {
  di::BindingBuilder<T> builder = container.Bind<T>();
  constexpr bool declaresInterfaces = requires { typename T::Interfaces; };
  if constexpr (declaresInterfaces || std::is_base_of_v<di::IInitializable, T> ||
                std::is_base_of_v<di::ITickable, T> || std::is_base_of_v<di::IFixedTickable, T>) {
    builder.WithInterfaces();
  }
  return builder;
}

}  // namespace Infrastructure
