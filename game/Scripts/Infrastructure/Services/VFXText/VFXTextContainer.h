// The floating numbers' data asset ("VFXText/VFX Text Container"): a template per kind.
// The floating-text service takes its templates from it.
#pragma once

#include "engine/Fields.h"

namespace Infrastructure::Services::VFXText {

// The least the game loop needs so far: an asset with no fields yet.
struct VFXTextContainer {
  void VisitFields(engine::FieldReader&) {}
};

}  // namespace Infrastructure::Services::VFXText
