/*
 * Builds a device description from the processor count and Linux memory figures, and lays optional
 * overrides over a copy of it.
 */
#include "sdk/DeviceInfo.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

namespace sdk {

DeviceInfo DeviceInfo::Detect() {
    DeviceInfo info;
    // hardware_concurrency() returns 0 when the count is unknown, hence the floor of 1.
    info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kb = 0;
    std::string unit;
    // Reads triples of name, number and unit: "MemTotal: 16384000 kB" gives 16000. If the file
    // cannot be opened, the loop never runs and the memory stays 0.
    while (meminfo >> key >> kb >> unit) {
        if (key == "MemTotal:") {
            info.systemMemoryMb = static_cast<int>(kb / 1024);
            break;
        }
    }
    return info;
}

DeviceInfo DeviceInfo::WithOverrides(const DeviceOverrides& o) const {
    DeviceInfo info = *this;
    if (o.handheld) info.handheld = *o.handheld;
    if (o.systemMemoryMb) info.systemMemoryMb = *o.systemMemoryMb;
    if (o.graphicsMemoryMb) info.graphicsMemoryMb = *o.graphicsMemoryMb;
    if (o.processorCount) info.processorCount = *o.processorCount;
    if (o.screenWidth) info.screenWidth = *o.screenWidth;
    if (o.screenHeight) info.screenHeight = *o.screenHeight;
    return info;
}

}  // namespace sdk
