/*
 * Registers the shock wave component; its behaviour is inherited from BlastSphere.
 */
#include "Scripts/Skills/Active/Pounding/PoundingSphere.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PoundingSphere, "PoundingSphere");

}  // namespace Skills::Active
