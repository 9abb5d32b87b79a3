// The coin count of the saved record.
// Made from its stored template when the game scene starts.
#include "Scripts/Infrastructure/Services/UI/Money/MoneyScreen.h"

#include "engine/Resources.h"

namespace Infrastructure::Services::Money {

ENGINE_REGISTER_COMPONENT(MoneyScreen, "MoneyScreen");

}  // namespace Infrastructure::Services::Money
