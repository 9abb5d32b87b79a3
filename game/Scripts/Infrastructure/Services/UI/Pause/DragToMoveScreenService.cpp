// The drag hint that fades in after skill choices and the chest.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Pause/DragToMoveScreenService.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Pause {

ENGINE_REGISTER_COMPONENT(DragToMoveScreenService, "DragToMoveScreenService");

}  // namespace Infrastructure::Services::Pause
