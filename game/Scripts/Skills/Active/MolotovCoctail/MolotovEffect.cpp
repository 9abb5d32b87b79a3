/*
 * Registers the burning effect component; its timing is inherited from TimedEffect.
 */
#include "Scripts/Skills/Active/MolotovCoctail/MolotovEffect.h"

#include "engine/Resources.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(MolotovEffect, "MolotovEffect");

}  // namespace Skills::Active
