/*
 * Keeps the call trace as an extension of the running engine, so recording does nothing when no
 * engine runs or tracing is off.
 */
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
