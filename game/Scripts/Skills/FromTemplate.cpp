/*
 * Builds the errors for FromTemplate, which relies on both functions never returning: right after
 * calling them it dereferences the template or the component without another check.
 */
#include "Scripts/Skills/FromTemplate.h"

#include <stdexcept>
#include <typeindex>

#include "di/TypeName.h"

namespace Skills::detail {

void ThrowNoTemplate(const std::type_info& type) {
    throw std::logic_error("a " + di::TypeName(std::type_index(type)) + " was asked for with no template");
}

// The path comes from the template reference, since the instance is already destroyed by then.
void ThrowMissingComponent(const std::string& path, const std::type_info& type) {
    throw std::logic_error("the template \"" + path + "\" has no " + di::TypeName(std::type_index(type)));
}

}  // namespace Skills::detail
