// The game-wide event hub: game start, win and loss are raised through it.
// A single instance, found in the scene on first use or made then and kept across loads.
#include "Korvane/Scripts/Communicator.h"

#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Korvane::Scripts {
namespace {
engine::Handle<Communicator> g_instance;
}

ENGINE_REGISTER_COMPONENT(Communicator, "Communicator");

Communicator& Communicator::Instance() {
  if (Communicator* instance = g_instance.get()) return *instance;
  engine::SceneManager& scene = engine::Runtime::Current().scene();
  Communicator* found = scene.FindFirst<Communicator>();
  if (found == nullptr) {
    engine::SceneObject& object = scene.CreateObject("Korvane.Scripts.Communicator (Singleton)");
    object.SetPersistent(true);
    found = &object.AddComponent<Communicator>();
  }
  g_instance = found;
  return *found;
}

void Communicator::StartLevel() { Infrastructure::StandInTrace::Record("Communicator.StartLevel"); }

void Communicator::Win() { Infrastructure::StandInTrace::Record("Communicator.Win"); }

void Communicator::Lose() { Infrastructure::StandInTrace::Record("Communicator.Lose"); }

}  // namespace Korvane::Scripts
