// The bucket a load latency is reported in.
#pragma once

#include <string>

namespace TarnwickAnalytics {

// Milliseconds to "<1", "1-5", ... "120-180", ">180" (seconds).
std::string GetLatencyRange(double milliseconds);

}  // namespace TarnwickAnalytics
