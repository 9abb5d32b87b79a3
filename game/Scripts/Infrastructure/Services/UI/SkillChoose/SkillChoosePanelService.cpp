// The level-up panel that offers three skills to pick from.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/SkillChoose/SkillChoosePanelService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::SkillChoose {

ENGINE_REGISTER_COMPONENT(SkillChoosePanelService, "SkillChoosePanelService");

}  // namespace Infrastructure::Services::SkillChoose
