// Records what the services under test did, in order, so tests can check
// creation, injection and lifecycle order.
#pragma once

#include <string>
#include <vector>

namespace di_test {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

inline void Record(std::string event) { Events().push_back(std::move(event)); }

}  // namespace di_test
