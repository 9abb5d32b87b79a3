// What the machine reports about itself, for ad targeting: handheld or not, memory, processors
// and screen size. Settings can override every field.
#pragma once

#include "sdk/Settings.h"

namespace sdk {

struct DeviceInfo {
    bool handheld = false;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;  // unknown on this platform
    int processorCount = 1;
    int screenWidth = 1920, screenHeight = 1080;

    // Reads /proc/meminfo and the processor count; the window may report its screen later.
    static DeviceInfo Detect();
    DeviceInfo WithOverrides(const DeviceOverrides& overrides) const;
};

}  // namespace sdk
