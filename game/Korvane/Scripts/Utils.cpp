/*
 * Stores booleans as the integers 1 and 0 in the preferences; any stored integer other than 1
 * reads as false.
 */
#include "Korvane/Scripts/Utils.h"

#include "engine/Runtime.h"

namespace Korvane::Scripts {

void Utils::SetPrefsBool(const std::string& name, bool value) {
  engine::Runtime::Current().preferences().SetInt(name, value ? 1 : 0);
}

bool Utils::GetPrefsBool(const std::string& name, bool defaultValue) {
  return engine::Runtime::Current().preferences().GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace Korvane::Scripts
