// Readable type names for set-up error messages.
// Demangled once per message; never on a resolve that succeeds.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace di {

std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
  return TypeName(std::type_index(typeid(T)));
}

}  // namespace di
