// The grenades: on every cooldown a salvo of grenades that explode where they land.
#pragma once

#include "Scripts/Skills/ThrowingSkill.h"

namespace Skills::Active {

class Grenade : public Skills::ThrowingSkill {
public:
    using InjectBase = Skills::ThrowingSkill;

    void VisitFields(engine::FieldReader& fields) override;
};

}  // namespace Skills::Active
