// The buddy offer shown at the start of a run.
// Made from its stored template when first needed.
#pragma once

#include "engine/Component.h"

namespace Infrastructure::Services::BuddyPanel {

// The least the game loop needs so far: the bound class, with nothing to do yet.
class BuddyPanelService : public engine::Component {};

}  // namespace Infrastructure::Services::BuddyPanel
