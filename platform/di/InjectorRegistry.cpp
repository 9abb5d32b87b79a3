#include "di/InjectorRegistry.h"

#include <unordered_map>

namespace di {
namespace {

// A function-local static, so registrations made during static initialisation of
// other translation units find it constructed.
std::unordered_map<std::type_index, Injector>& Registry() {
  static std::unordered_map<std::type_index, Injector> registry;
  return registry;
}

}  // namespace

void RegisterInjector(std::type_index type, Injector injector) { Registry()[type] = injector; }

Injector FindInjector(std::type_index type) {
  auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace di
