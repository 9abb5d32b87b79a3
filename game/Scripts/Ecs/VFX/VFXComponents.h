// Visual effects on bodies: the request to show one, an effect being shown, and the mark of
// an entity that may show effects.
#pragma once

#include <unordered_map>

#include "ecs/Entity.h"
#include "engine/Handle.h"

#include "Scripts/FX/FXType.h"
#include "Scripts/FX/IEffect.h"

namespace Ecs::VFX {

// One frame only, on a request entity of its own.
struct AddVFX {
    ecs::Entity Target;
    FX::FXType FxType = FX::FXType::Stun;
    float Duration = 0;
};

// On the entity of a pooled effect being shown. The effect ends with the entity it is shown on.
struct VFXComponent {
    FX::FXType FXType = FX::FXType::Stun;
    engine::Handle<FX::IEffect> Effect;
    ecs::Entity Target;
};

struct VFXHolder {
    std::unordered_map<FX::FXType, ecs::Entity> Effects;
};

}  // namespace Ecs::VFX
