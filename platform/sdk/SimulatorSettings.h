// The ad simulator's part of the SDK settings file: its "simulator" section sets, per format
// ("rewarded", "interstitial", "banner"), fill_rate, load_latency_min_ms, load_latency_max_ms,
// load_failure_code, display_failure_rate, display_failure_code and early_close_rate.
#pragma once

#include <filesystem>
#include <string>

#include "sdk/Mediation.h"
#include "sdk/Settings.h"

namespace sdk {

struct SimulatorSettings {
    MediationSimulation simulation;  // the front end adds its seed and how ads close
    bool mediationKeyGiven = false;  // the file names "mediation.sdk_key" (an empty one: no ads)

    // A missing file gives the defaults; one that cannot be read gives them with a warning naming
    // the file and the field.
    static SimulatorSettings Load(const std::filesystem::path& path);
    static SimulatorSettings Parse(const std::string& text, const std::string& sourceName = "sdk settings");

    // Unless the file named a mediation key, the simulator's placeholder key and unit ids (not
    // secrets), so every video plays out of the box.
    void ApplyPlaceholders(Settings& settings) const;
};

}  // namespace sdk
