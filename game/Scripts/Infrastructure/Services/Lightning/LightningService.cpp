// The level lighting: the scene light's intensity follows the level number.
// A scene component found in the game scene when the container is built.
#include "Scripts/Infrastructure/Services/Lightning/LightningService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Lightning {

ENGINE_REGISTER_COMPONENT(LightningService, "LightningService");

}  // namespace Infrastructure::Services::Lightning
