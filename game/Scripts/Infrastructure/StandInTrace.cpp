// The game loop's calls as the services that receive them record them (the stand-ins of
// services not built yet, and real ones that keep the trace), per runtime; off unless asked.
#include "Scripts/Infrastructure/StandInTrace.h"

#include "engine/Runtime.h"

namespace Infrastructure {

StandInTrace* StandInTrace::Current() {
  if (!engine::Runtime::Exists()) return nullptr;
  return &engine::Runtime::Current().Extension<StandInTrace>();
}

void StandInTrace::Record(std::string_view call) {
  StandInTrace* trace = Current();
  if (trace == nullptr || !trace->enabled) return;
  trace->calls.emplace_back(call);
  if (trace->onRecord) trace->onRecord(call);
}

}  // namespace Infrastructure
