/*
 * Maps a latency in milliseconds to a bucket name by scanning a table of upper limits.
 */
#include "Tarnwick/TarnwickAnalytics/LatencyRange.h"

namespace TarnwickAnalytics {

std::string GetLatencyRange(double ms) {
  struct Bucket {
    double below;
    const char* name;
  };
  // "1-5" runs to 6000 ms, as the buckets were first laid out.
  static constexpr Bucket kBuckets[] = {{1000, "<1"},     {6000, "1-5"},     {10000, "5-10"},  {15000, "10-15"},
                                        {20000, "15-20"}, {25000, "20-25"},  {30000, "25-30"}, {40000, "30-40"},
                                        {50000, "40-50"}, {60000, "50-60"},  {90000, "60-90"}, {120000, "90-120"}};
  // Limits are exclusive, so 1000 gives "1-5" and 6000 gives "5-10"; the first match wins, so the
  // table must stay ascending.
  for (const Bucket& b : kBuckets)
    if (ms < b.below) return b.name;
  return ms <= 179999 ? "120-180" : ">180";
}

}  // namespace TarnwickAnalytics
