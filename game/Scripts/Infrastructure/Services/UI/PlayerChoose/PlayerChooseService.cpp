// The start screen: the hero-variant cards and the chosen hero.
// Shown while the hero-choice state is active.
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::PlayerChoose {

ENGINE_REGISTER_COMPONENT(PlayerChooseService, "PlayerChooseService");

}  // namespace Infrastructure::Services::PlayerChoose
