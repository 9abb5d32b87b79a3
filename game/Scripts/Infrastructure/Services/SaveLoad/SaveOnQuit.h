// Writes the saved record when the game quits, so what happened since the last autosave (a
// reward paid, a run begun) is not lost when the window closes or the process is stopped.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services {

class PersistentProgressService;

class SaveOnQuit : public engine::Component {
 public:
  void Construct(PersistentProgressService& persistentProgressService);
  void OnDestroy() override;

 private:
  PersistentProgressService* _persistentProgressService = nullptr;
  int _handler = 0;
};

}  // namespace Infrastructure::Services
