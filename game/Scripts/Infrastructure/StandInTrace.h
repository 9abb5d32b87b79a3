// The game loop's calls as the services that receive them record them (the stand-ins of
// services not built yet, and real ones that keep the trace), per runtime; off unless asked.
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
