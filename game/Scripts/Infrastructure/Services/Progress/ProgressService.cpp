// Times a level: the chapter bar, the trophy points and the boss's arrival.
// A component on the skill screen's object; switched by the run and reset between runs.
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Progress {

ENGINE_REGISTER_COMPONENT(ProgressService, "ProgressService");

}  // namespace Infrastructure::Services::Progress
