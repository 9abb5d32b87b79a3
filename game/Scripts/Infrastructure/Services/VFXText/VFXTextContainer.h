// The floating numbers' data asset ("VFXText/VFX Text Container"): a template per kind.
// The floating-text service takes its templates from it.
#pragma once

#include "engine/Fields.h"

#include "Scripts/Infrastructure/Services/VFXText/VFXTextType.h"

namespace Infrastructure::Services::VFXText {

struct VFXTextContainer {
    // Each template's root carries the floating number's look and motion.
    engine::Dictionary<VFXTextType, engine::TemplateRef> VFXTexts;

    void VisitFields(engine::FieldReader& fields) { fields("VFXTexts", VFXTexts); }
};

}  // namespace Infrastructure::Services::VFXText
