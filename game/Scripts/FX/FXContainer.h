// The visual effects' data asset ("FX/FX Container"): the effect template of each kind.
// The effects pool makes its effects from it.
#pragma once

#include "engine/Fields.h"

namespace FX {

// The least the game loop needs so far: an asset with no fields yet.
struct FXContainer {
  void VisitFields(engine::FieldReader&) {}
};

}  // namespace FX
