// Makes a skill's part from its stored template and finds the part's component on the made
// object or its children.
#include "Scripts/Skills/SkillSpawn.h"

#include <stdexcept>
#include <typeindex>

#include "di/TypeName.h"

namespace Skills::detail {

void ThrowNoTemplate(const std::type_info& type) {
    throw std::logic_error("a " + di::TypeName(std::type_index(type)) + " was asked for with no template");
}

void ThrowMissingPart(const std::string& path, const std::type_info& type) {
    throw std::logic_error("the template \"" + path + "\" has no " + di::TypeName(std::type_index(type)));
}

}  // namespace Skills::detail
