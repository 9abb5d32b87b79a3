// The shock wave: a blast around the hero that throws back with four times the pound power,
// bosses included.
#pragma once

#include "Scripts/Skills/BlastSphere.h"

namespace Skills::Active {

class PoundingSphere final : public BlastSphere {
public:
    static constexpr float ThrowShare = 4.f;

    void Pound(float damage, float radius, float poundPower) { Blast(damage, radius, poundPower * ThrowShare); }
};

}  // namespace Skills::Active
