// Load-time rejection of tuning data that would divide by zero, hang or fail later in play,
// worded like the engine's own field errors so a designer finds the asset and the field.
#pragma once

#include <string>

#include "engine/Fields.h"

namespace Infrastructure::StaticData {

[[noreturn]] inline void RejectData(const std::string& file, const std::string& field, const std::string& problem) {
    throw engine::LoadError((file.empty() ? std::string("<data asset>") : file) + ": field '" + field + "': " + problem);
}

}  // namespace Infrastructure::StaticData
