// The in-run skill strip with the coin count.
// Shown while a run is played.
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::SkillScreen {

ENGINE_REGISTER_COMPONENT(SkillScreenService, "SkillScreenService");

}  // namespace Infrastructure::Services::SkillScreen
