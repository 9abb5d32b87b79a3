// The burning on one enemy: its two particle systems for the effect's time (the damage comes
// from the burning area's damage over time).
#pragma once

#include "Scripts/Skills/TimedEffect.h"

namespace Skills::Active {

class MolotovEffect : public Skills::TimedEffect {
public:
    void SetParametres(float duration) { SetDuration(duration); }
};

}  // namespace Skills::Active
