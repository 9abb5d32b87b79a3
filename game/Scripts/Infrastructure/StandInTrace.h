// The calls that stand-ins of services not built yet receive, as they record them, per
// runtime; off unless asked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Infrastructure {

class StandInTrace {
 public:
  // The trace of the running engine; none when no engine runs.
  static StandInTrace* Current();
  // Notes "Class.Method" when the trace of the running engine is on.
  static void Record(std::string_view call);

  bool enabled = false;
  std::vector<std::string> calls;
  // Called with each recorded call, after it is noted.
  std::function<void(std::string_view)> onRecord;
};

}  // namespace Infrastructure
