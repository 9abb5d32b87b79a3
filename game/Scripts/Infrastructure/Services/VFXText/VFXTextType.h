// The kinds of floating number: each has its own look, and a dealt hit carries its kind.
// Stored as numbers in data, so the values never change.
#pragma once

namespace Infrastructure::Services::VFXText {

enum class VFXTextType : int {
    Damage = 0,
    CriticalDamage = 1,
    Heal = 2,
};

}  // namespace Infrastructure::Services::VFXText
