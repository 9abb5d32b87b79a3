// The buddy offer shown at the start of a run.
// Made from its stored template when first needed.
#include "Scripts/Infrastructure/Services/UI/BuddyPanel/BuddyPanelService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::BuddyPanel {

ENGINE_REGISTER_COMPONENT(BuddyPanelService, "BuddyPanelService");

}  // namespace Infrastructure::Services::BuddyPanel
