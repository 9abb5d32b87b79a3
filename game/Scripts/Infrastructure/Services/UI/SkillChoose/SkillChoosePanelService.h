// The level-up panel that offers three skills to pick from.
// Made from its stored template when first needed.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::SkillChoose {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class SkillChoosePanelService : public engine::Component {};

}  // namespace Infrastructure::Services::SkillChoose
