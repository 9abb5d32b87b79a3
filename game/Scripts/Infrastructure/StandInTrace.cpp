// Calls made on the stand-ins of services that are not built yet, kept per runtime.
// Off unless someone switches it on, so a normal run keeps nothing.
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
