// The blast passive's blast at a critically hit enemy; its damage can be critical in turn.
#pragma once

#include "Scripts/Skills/BlastSphere.h"

namespace Skills::Passive {

class BoomSphere final : public BlastSphere {
public:
    void Boom(float damage, float radius, float poundPower) { Blast(damage, radius, poundPower); }
};

}  // namespace Skills::Passive
