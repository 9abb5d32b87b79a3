// The visual effects' data asset ("FX/FX Container"): the effect template of each kind.
// The effects pool makes its effects from it.
#pragma once

#include "engine/Fields.h"

#include "Scripts/FX/FXType.h"

namespace FX {

struct FXContainer {
    // Kind -> template of a SimpleEffect, in authored order.
    engine::Dictionary<FXType, engine::TemplateRef> FXDictionary;

    void VisitFields(engine::FieldReader& fields);
};

}  // namespace FX
