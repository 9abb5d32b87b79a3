// Load-time rejection of tuning data that would divide by zero, hang or fail later in play,
// worded like the engine's own field errors so a designer finds the asset and the field.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/Resources.h"

namespace Infrastructure::StaticData {

[[noreturn]] inline void RejectData(const std::string& file, const std::string& field, const std::string& problem) {
    throw engine::LoadError((file.empty() ? std::string("<data asset>") : file) + ": field '" + field + "': " + problem);
}

// The template a data asset names by path, loaded now so a missing or broken one is reported
// against the asset and field that name it rather than when it is first made in play.
inline const engine::Template& RequireTemplate(const std::string& file, const std::string& field,
                                               const std::string& path) {
    if (path.empty()) RejectData(file, field, "names no template");
    try {
        return engine::Resources::Shared().LoadTemplate(path);
    } catch (const engine::LoadError& error) {
        RejectData(file, field, "template \"" + path + "\": " + error.what());
    }
}

}  // namespace Infrastructure::StaticData
